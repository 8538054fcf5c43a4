#include <csignal>
#include <string_view>
#include <vector>

#include "bin/vl-gpu-miner/startup.h"

int main(int argc, char** argv) {
    // A closed standard output or pool socket must not kill a miner that runs unattended: writes
    // to them fail with EPIPE instead, and the failing line is dropped.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string_view> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
    return vl::run_program(args);
}
