#include "pool_sim/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

namespace vl::sim {

const char* const USAGE_TEXT =
    "usage: vl-pool-sim [options]\n"
    "A loopback mining pool for tests and demos: answers subscribe and authorize, sends jobs,\n"
    "checks every submitted share with BLAKE3 and prints a summary at exit.\n"
    "\n"
    "  --host H                    address to listen on (default 127.0.0.1)\n"
    "  --port P                    port (default 3939; 0 picks a free one)\n"
    "  --duration S                stop after S seconds (default: at SIGTERM/SIGINT)\n"
    "  --extranonce-hint X         hint sent at subscribe (default 0x0100)\n"
    "  --worker W                  the user worker; others are refused\n"
    "  --devfee-worker D           the dev-fee worker (default: any name ending .devfee)\n"
    "  --zero-bits N               share target: N zero bits, then ones (default 20)\n"
    "  --share-target HEX          share target as 64 hex digits\n"
    "  --job-interval S            a new job every S seconds (default 5)\n"
    "  --set-target-interval S     a set_target line every S seconds (default: none)\n"
    "  --set-target-zero-bits N    target of the set_target lines (default: the job target)\n"
    "  --set-target HEX            same, as 64 hex digits\n"
    "  --shares-per-second R       vary each connection's target (whole zero bits, from the\n"
    "                              share target) so that it finds about R shares a second\n"
    "  --keep-jobs N               replaced jobs still valid, at most (default 4)\n"
    "  --stale-grace S             seconds a replaced job or target stays valid (default 3)\n"
    "  --seed N                    seed of the job generator (default: random)\n"
    "  --max-connections N         connections served at once (default 16)\n"
    "  --recv-buffer BYTES         socket receive buffer size (default: the system's)\n"
    "  --expect-min-accepted N     exit 1 unless at least N shares were accepted\n"
    "  --fail-on-invalid           exit 1 if any invalid share arrived\n"
    "  --verbose                   one event line per connection and verdict on stderr\n"
    "faults (for the first --faulty-connections N connections; default every one):\n"
    "  --close-after-seconds S     close each connection S seconds after it opened\n"
    "  --close-after-lines N       close each connection after sending N lines\n"
    "  --silent                    accept, read, never answer or send\n"
    "  --garbage                   a junk line after every line sent\n"
    "  --binary-garbage            random bytes after every line sent\n"
    "  --refuse                    close every connection at once\n"
    "  --refuse-for S              refuse connections (not listening) for the first S seconds\n"
    "  --long-line-mib N           after the first job, an N-MiB line without line feed\n"
    "  --invalid-utf8              a line of invalid UTF-8 before the first job\n"
    "  --close-mid-line            close halfway through the first job line\n"
    "  --close-during PHASE        close on the subscribe or authorize request\n"
    "  --verdict-burst N           after the first job, N verdict lines at once\n"
    "  --stop-reading-after-seconds S  stop reading the socket S seconds into a connection\n"
    "  --stop-reading-for S        ... for S seconds (default: for good)\n"
    "  --hang-after-seconds S      S seconds into a connection, pass nothing either way again\n"
    "SIGUSR1 prints the summary so far (headed \"pool-sim summary so far\") and goes on.\n"
    "exit status: 0 normally, 1 when an expectation failed, 2 on a usage error,\n"
    "3 when the port cannot be opened\n";

namespace {

template <class T>
bool parse_unsigned(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool parse_seconds(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size() || !std::isfinite(value) || value < 0 || value > 1e9) {
        return false;
    }
    out = value;
    return true;
}

bool parse_zero_bits(const std::string& text, Target& out) {
    unsigned bits = 0;
    if (!parse_unsigned(text, bits) || bits > 256) return false;
    out = target_with_zero_bits(bits);
    return true;
}

bool parse_target(const std::string& text, Target& out) {
    const auto target = decode_target(text);
    if (!target) return false;
    out = *target;
    return true;
}

}  // namespace

ParsedOptions parse_options(const std::vector<std::string>& args) {
    SimOptions o;
    using Setter = std::function<bool(const std::string&)>;
    const auto seconds = [](double& field) {
        return Setter([&field](const std::string& v) { return parse_seconds(v, field); });
    };
    const auto count = [](std::uint64_t& field) {
        return Setter([&field](const std::string& v) { return parse_unsigned(v, field); });
    };
    const std::map<std::string, Setter> with_value = {
        {"--host",
         [&](const std::string& v) {
             o.host = v;
             return !v.empty();
         }},
        {"--port", [&](const std::string& v) { return parse_unsigned(v, o.port); }},
        {"--duration", seconds(o.duration_seconds)},
        {"--extranonce-hint",
         [&](const std::string& v) {
             o.extranonce_hint = v;
             return true;
         }},
        {"--worker",
         [&](const std::string& v) {
             o.worker = v;
             return true;
         }},
        {"--devfee-worker",
         [&](const std::string& v) {
             o.devfee_worker = v;
             return true;
         }},
        {"--zero-bits", [&](const std::string& v) { return parse_zero_bits(v, o.share_target); }},
        {"--share-target", [&](const std::string& v) { return parse_target(v, o.share_target); }},
        {"--job-interval",
         [&](const std::string& v) {
             return parse_seconds(v, o.job_interval_seconds) && o.job_interval_seconds >= 0.01;
         }},
        {"--set-target-interval", seconds(o.set_target_interval_seconds)},
        {"--set-target-zero-bits",
         [&](const std::string& v) {
             o.set_target.emplace();
             return parse_zero_bits(v, *o.set_target);
         }},
        {"--set-target",
         [&](const std::string& v) {
             o.set_target.emplace();
             return parse_target(v, *o.set_target);
         }},
        {"--shares-per-second",
         [&](const std::string& v) {
             return parse_seconds(v, o.shares_per_second) && o.shares_per_second > 0;
         }},
        {"--keep-jobs",
         [&](const std::string& v) {
             return parse_unsigned(v, o.keep_jobs) && o.keep_jobs >= 1 && o.keep_jobs <= 1024;
         }},
        {"--stale-grace", seconds(o.stale_grace_seconds)},
        {"--seed", [&](const std::string& v) { return parse_unsigned(v, o.seed.emplace()); }},
        {"--max-connections",
         [&](const std::string& v) {
             return parse_unsigned(v, o.max_connections) && o.max_connections >= 1 &&
                    o.max_connections <= 1000;
         }},
        {"--recv-buffer",
         [&](const std::string& v) {
             return parse_unsigned(v, o.recv_buffer_bytes) && o.recv_buffer_bytes > 0;
         }},
        {"--expect-min-accepted", count(o.expect_min_accepted)},
        {"--faulty-connections", count(o.faulty_connections)},
        {"--close-after-seconds", seconds(o.close_after_seconds)},
        {"--close-after-lines", count(o.close_after_lines)},
        {"--refuse-for", seconds(o.refuse_for_seconds)},
        {"--long-line-mib",
         [&](const std::string& v) {
             return parse_unsigned(v, o.long_line_mib) && o.long_line_mib <= 65536;
         }},
        {"--close-during",
         [&](const std::string& v) {
             if (v == "subscribe") o.close_during = CloseDuring::subscribe;
             if (v == "authorize") o.close_during = CloseDuring::authorize;
             return v == "subscribe" || v == "authorize";
         }},
        {"--verdict-burst", count(o.verdict_burst)},
        {"--stop-reading-after-seconds",
         [&](const std::string& v) {
             return parse_seconds(v, o.stop_reading_after_seconds.emplace());
         }},
        {"--stop-reading-for", seconds(o.stop_reading_for_seconds)},
        {"--hang-after-seconds",
         [&](const std::string& v) { return parse_seconds(v, o.hang_after_seconds.emplace()); }},
    };
    const std::map<std::string, bool*> flags = {
        {"--fail-on-invalid", &o.fail_on_invalid},
        {"--verbose", &o.verbose},
        {"--silent", &o.silent},
        {"--garbage", &o.garbage},
        {"--binary-garbage", &o.binary_garbage},
        {"--refuse", &o.refuse},
        {"--invalid-utf8", &o.invalid_utf8},
        {"--close-mid-line", &o.close_mid_line},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") return ShowUsage{};
        if (const auto flag = flags.find(arg); flag != flags.end()) {
            *flag->second = true;
            continue;
        }
        const auto option = with_value.find(arg);
        if (option == with_value.end()) return UsageError{"unknown option: " + arg};
        if (i + 1 >= args.size()) return UsageError{"missing value for " + arg};
        const std::string& value = args[++i];
        if (!option->second(value)) return UsageError{"bad value for " + arg + ": " + value};
    }
    return o;
}

}  // namespace vl::sim
