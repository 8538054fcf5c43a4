// vl-pool-sim: a mining pool on loopback for the miner's end-to-end tests, soak runs and demo.
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include "pool_sim/options.h"
#include "pool_sim/server.h"
#include "pool_sim/stats.h"

namespace {

volatile std::sig_atomic_t stop_signal = 0;
volatile std::sig_atomic_t summary_signal = 0;

void on_stop_signal(int) {
    stop_signal = 1;
}

void on_summary_signal(int) {
    summary_signal = 1;
}

void install_signal_handlers() {
    struct sigaction action {};
    action.sa_handler = on_stop_signal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    struct sigaction summary {};
    summary.sa_handler = on_summary_signal;
    sigemptyset(&summary.sa_mask);
    sigaction(SIGUSR1, &summary, nullptr);
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const vl::sim::ParsedOptions parsed = vl::sim::parse_options(args);
    if (std::holds_alternative<vl::sim::ShowUsage>(parsed)) {
        std::fputs(vl::sim::USAGE_TEXT, stdout);
        return 0;
    }
    if (const auto* error = std::get_if<vl::sim::UsageError>(&parsed)) {
        std::fprintf(stderr, "vl-pool-sim: %s\n%s", error->message.c_str(), vl::sim::USAGE_TEXT);
        return 2;
    }
    const auto& options = std::get<vl::sim::SimOptions>(parsed);

    install_signal_handlers();
    vl::sim::Server server(options);
    if (const auto error = server.open()) {
        std::fprintf(stderr, "vl-pool-sim: cannot open %s:%u: %s\n", options.host.c_str(),
                     static_cast<unsigned>(options.port), error->c_str());
        return 3;
    }
    const bool ipv6 = options.host.find(':') != std::string::npos;
    std::printf(ipv6 ? "listening on [%s]:%u\n" : "listening on %s:%u\n", options.host.c_str(),
                static_cast<unsigned>(server.port()));
    std::fflush(stdout);

    server.run([] { return stop_signal != 0; },
               [] {
                   if (summary_signal == 0) return false;
                   summary_signal = 0;
                   return true;
               });

    vl::sim::print_summary(server.stats(), stdout);
    return vl::sim::exit_status(server.stats(), options);
}
