#include "lib/batch_deadline.h"

#include <algorithm>

namespace vl {
namespace {

// Far beyond any dispatch; keeps the products below in range.
constexpr double LONGEST_NS = 24.0 * 3600 * 1e9;

}  // namespace

std::chrono::nanoseconds BatchDeadline::for_dispatch(std::uint64_t nonces) const {
    double per_nonce_ns = static_cast<double>(settings_.first_per_nonce.count());
    if (recorded_ > 0) {
        const auto end = recent_per_nonce_ns_.begin() + std::min(recorded_, HISTORY);
        per_nonce_ns = settings_.multiple * *std::max_element(recent_per_nonce_ns_.begin(), end);
    }
    const double bound_ns = std::min(per_nonce_ns * static_cast<double>(nonces), LONGEST_NS);
    return std::max(settings_.minimum,
                    std::chrono::nanoseconds(static_cast<std::int64_t>(bound_ns)));
}

void BatchDeadline::record(std::uint64_t nonces, std::chrono::nanoseconds took) {
    if (nonces == 0) return;
    recent_per_nonce_ns_[recorded_ % HISTORY] =
        static_cast<double>(took.count()) / static_cast<double>(nonces);
    ++recorded_;
}

}  // namespace vl
