#include "pool/pool_timeout.h"

#include <algorithm>

namespace vl {
namespace {

// "60 s", "(--pool-timeout 60)"
std::string seconds_text(std::chrono::seconds limit) {
    return std::to_string(limit.count()) + " s";
}
std::string option_text(std::chrono::seconds limit) {
    return "(--pool-timeout " + std::to_string(limit.count()) + ")";
}

bool past(std::optional<std::chrono::nanoseconds> since, const PoolTimeoutLook& look,
          std::chrono::seconds limit) {
    return since && look.now - *since >= limit;
}

}  // namespace

std::optional<std::string> pool_timeout_reason(const PoolTimeoutLook& look,
                                               std::chrono::seconds limit) {
    const std::string for_limit = " for " + seconds_text(limit) + " " + option_text(limit);
    if (past(look.shares.oldest_unsent_since, look, limit)) {
        return "a submit line waiting " + seconds_text(limit) + " to be sent " + option_text(limit);
    }
    if (past(look.shares.oldest_since, look, limit)) {
        const std::uint64_t n = look.shares.count;
        return std::to_string(n) + (n == 1 ? " share" : " shares") + " without a verdict" +
               for_limit;
    }
    if (past(look.request_since, look, limit)) {
        return "the " + std::string(look.request) + " request unanswered" + for_limit;
    }
    if (past(look.last_line, look, limit)) return "nothing received" + for_limit;
    return std::nullopt;
}

std::chrono::nanoseconds until_next_deadline(const PoolTimeoutLook& look,
                                             std::chrono::seconds limit,
                                             std::chrono::nanoseconds most) {
    std::chrono::nanoseconds first = look.last_line + limit;
    for (const auto since :
         {look.shares.oldest_since, look.shares.oldest_unsent_since, look.request_since}) {
        if (since) first = std::min(first, *since + limit);
    }
    return std::clamp(first - look.now, std::chrono::nanoseconds(0), most);
}

PoolTimeout::PoolTimeout(std::chrono::seconds limit, const MinerStatus& status)
    : limit_(limit), status_(status), last_line_(status.clock().steady()) {}

void PoolTimeout::note_request(std::string_view request) {
    request_ = request;
    request_since_ = status_.clock().steady();
}

void PoolTimeout::note_answered() {
    request_ = {};
    request_since_.reset();
}

void PoolTimeout::note_line() {
    last_line_ = status_.clock().steady();
}

PoolTimeoutLook PoolTimeout::current() const {
    return PoolTimeoutLook{status_.clock().steady(), last_line_, request_, request_since_,
                           status_.submits.unanswered()};
}

std::optional<std::chrono::milliseconds> PoolTimeout::look() {
    const PoolTimeoutLook now = current();
    if (auto reason = pool_timeout_reason(now, limit_)) {
        reason_ = *std::move(reason);
        return std::nullopt;
    }
    // At least a millisecond, so that a deadline a moment away is waited for, not spun on.
    const auto wait = until_next_deadline(now, limit_, std::chrono::seconds(1));
    return std::max(std::chrono::ceil<std::chrono::milliseconds>(wait),
                    std::chrono::milliseconds(1));
}

}  // namespace vl
