#include <csignal>
#include <string_view>
#include <vector>

#include "base/console.h"
#include "base/free_memory.h"
#include "base/standard_streams.h"
#include "bin/vl-gpu-miner/startup.h"

int main(int argc, char** argv) {
    vl::bound_allocator_arenas();  // before any thread, the driver's included, starts
    vl::hold_allocator_thresholds();
    // Before anything opens a descriptor: a closed standard output would otherwise become the
    // pool socket's number, and every console line would go to the pool.
    if (!vl::hold_standard_descriptors()) {
        vl::write_stderr("FATAL: a standard stream is closed and /dev/null cannot be opened\n");
        return 1;
    }
    // A closed standard output or pool socket must not kill a miner that runs unattended: writes
    // to them fail with EPIPE instead, and the failing line is dropped.
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string_view> args;
    args.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) args.emplace_back(argv[i]);
    return vl::run_program(args);
}
