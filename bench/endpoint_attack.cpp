// vl-endpoint-attack: attacks on a running status endpoint on loopback, measured. A program that
// prints figures, not a test; bench/endpoint-attacks.sh runs it against the loopback miner.
//
//   vl-endpoint-attack slow --port P [--connections N] [--addresses A] [--byte-every-ms M]
//                           [--idle] [--tries T] [--within-ms W]
//   vl-endpoint-attack flood --port P [--seconds S]
//
// slow: N connections (300) from A loopback addresses (50; 127.0.0.2 and on) each trickle a byte
// of an endless request every M ms (1900), or send nothing with --idle, and are opened again as
// soon as the endpoint lets them go; after 3 s, an honest client asks for /summary T times (100),
// a quarter second apart, from 127.0.0.1 (an address of its own) and at the same time from
// 127.0.0.2 (an attacker's). It prints how many of its requests were answered within W ms (2000),
// how many at all, and the median and slowest answer.
//
// flood: a request every millisecond (/summary and /metrics alternately, one connection each)
// from 127.0.0.1 for S seconds (25): the requests sent and those answered.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "endpoint_clients.h"

namespace {

using namespace std::chrono_literals;
using vl::bench::SlowClients;

struct Options {
    std::string mode;
    std::uint16_t port = 0;
    int connections = 300;
    int addresses = 50;
    int byte_every_ms = 1900;
    bool idle = false;
    int tries = 100;
    int within_ms = 2000;
    int seconds = 25;
};

[[noreturn]] void usage(const char* why) {
    std::fprintf(stderr,
                 "vl-endpoint-attack: %s\nusage: vl-endpoint-attack slow --port P [--connections "
                 "N] [--addresses A] [--byte-every-ms M] [--idle] [--tries T] [--within-ms W]\n"
                 "       vl-endpoint-attack flood --port P [--seconds S]\n",
                 why);
    std::exit(2);
}

int number(const char* text, int low, int high, const char* option) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < low || value > high) {
        usage((std::string(option) + " must be a whole number " + std::to_string(low) + ".." +
               std::to_string(high))
                  .c_str());
    }
    return static_cast<int>(value);
}

Options parse(int argc, char** argv) {
    if (argc < 2) usage("no mode");
    Options o;
    o.mode = argv[1];
    if (o.mode != "slow" && o.mode != "flood") usage("the mode is slow or flood");
    struct Numeric {
        const char* name;
        int* value;
        int low, high;
    };
    const Numeric numerics[] = {
        {"--connections", &o.connections, 1, 4000},        {"--addresses", &o.addresses, 1, 250},
        {"--byte-every-ms", &o.byte_every_ms, 1, 600'000}, {"--tries", &o.tries, 1, 100'000},
        {"--within-ms", &o.within_ms, 1, 600'000},         {"--seconds", &o.seconds, 1, 3600}};
    int port = 0;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--idle") {
            o.idle = true;
            continue;
        }
        if (i + 1 >= argc) usage((arg + " needs a value").c_str());
        if (arg == "--port") {
            port = number(argv[++i], 1, 65535, "--port");
            continue;
        }
        bool known = false;
        for (const Numeric& n : numerics) {
            if (arg != n.name) continue;
            *n.value = number(argv[++i], n.low, n.high, n.name);
            known = true;
        }
        if (!known) usage(("unknown argument " + arg).c_str());
    }
    if (port == 0) usage("--port is needed");
    o.port = static_cast<std::uint16_t>(port);
    return o;
}

void slow(const Options& o) {
    SlowClients attack(
        {o.port, o.connections, o.addresses, std::chrono::milliseconds(o.byte_every_ms), o.idle});
    std::this_thread::sleep_for(3s);  // all connected, the endpoint full
    const std::size_t open_at_start = attack.open();
    const std::size_t let_go_at_start = attack.let_go();
    std::vector<vl::bench::HonestTry> shared;
    std::thread other(
        [&] { shared = vl::bench::honest_tries(SlowClients::address(0), o.port, o.tries, 250ms); });
    const auto own = vl::bench::honest_tries("127.0.0.1", o.port, o.tries, 250ms);
    other.join();
    const double within = o.within_ms / 1000.0;
    char kind[64];
    if (o.idle) {
        std::snprintf(kind, sizeof kind, "idle");
    } else {
        std::snprintf(kind, sizeof kind, "slowloris (a byte every %.1f s)", o.byte_every_ms / 1e3);
    }
    std::printf(
        "slow clients: %d %s connections from %d address(es): honest from 127.0.0.1 %s; from "
        "%s (an attacker's) %s; %zu open at the start, %zu let go and opened again meanwhile\n",
        o.connections, kind, o.addresses, vl::bench::describe_tries(own, within).c_str(),
        SlowClients::address(0).c_str(), vl::bench::describe_tries(shared, within).c_str(),
        open_at_start, attack.let_go() - let_go_at_start);
}

}  // namespace

int main(int argc, char** argv) {
    const Options o = parse(argc, argv);
    if (o.mode == "slow") {
        slow(o);
        return 0;
    }
    const auto count = vl::bench::paced_flood(o.port, std::chrono::seconds(o.seconds));
    std::printf("paced flood: %zu requests in %d s, %zu answered (%.1f %%)\n", count.sent,
                o.seconds, count.answered,
                count.sent
                    ? 100.0 * static_cast<double>(count.answered) / static_cast<double>(count.sent)
                    : 0.0);
    return 0;
}
