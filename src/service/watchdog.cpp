#include "service/watchdog.h"

#include <string_view>

#include "base/digits.h"

namespace vl {
namespace {

std::optional<std::uint64_t> whole_number(const char* text) {
    return decimal_value(text);
}

}  // namespace

std::optional<std::chrono::microseconds> watchdog_interval(const char* usec, const char* pid,
                                                           long self_pid) {
    if (usec == nullptr) return std::nullopt;
    if (pid != nullptr) {
        const auto named = whole_number(pid);
        if (!named || *named != static_cast<std::uint64_t>(self_pid)) return std::nullopt;
    }
    const auto micro = whole_number(usec);
    if (!micro || *micro == 0 || *micro > static_cast<std::uint64_t>(INT64_MAX)) {
        return std::nullopt;
    }
    return std::chrono::microseconds(static_cast<std::int64_t>(*micro));
}

std::vector<std::size_t> stuck_cards(const MinerStatus& status, std::chrono::nanoseconds now) {
    const std::int64_t now_ns = now.count();
    std::vector<std::size_t> stuck;
    for (std::size_t k = 0; k < status.card_count(); ++k) {
        const std::int64_t until = status.card(k).busy_until_ns.load();
        if (until != 0 && now_ns > until) stuck.push_back(k);
    }
    return stuck;
}

}  // namespace vl
