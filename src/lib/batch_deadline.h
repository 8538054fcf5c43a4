#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>

// How long a card may take over one dispatch before it is given up as hung. A fixed bound
// would have to allow the largest dispatch on the slowest device, and would then leave a hung
// card unnoticed for most of an hour; instead the bound follows the work: a generous multiple
// of the time the card's recent dispatches took per nonce.
namespace vl {

// How much longer than its deadline a call into the driver may take to come back before its
// thread counts as stuck where no deadline reaches it (the wait for a dispatch ends within a
// second of its deadline; the rest is room for a loaded machine).
inline constexpr std::chrono::seconds DRIVER_CALL_GRACE{10};

struct DeadlineSettings {
    // The self-check hashes one header: a working card answers within milliseconds, also
    // under the sanitizers and the validation layer on a loaded machine.
    std::chrono::nanoseconds self_check = std::chrono::seconds(10);
    // No dispatch is given up sooner, however small: a loaded machine can hold a short one up.
    std::chrono::nanoseconds minimum = std::chrono::seconds(10);
    // Before the card has finished a dispatch: the time per nonce of a slow software device
    // (2 MH/s), which gives the largest dispatch (2^32 - 1 nonces) about 36 minutes.
    std::chrono::nanoseconds first_per_nonce = std::chrono::nanoseconds(500);
    // After that: this many times the slowest time per nonce of the recent dispatches.
    std::uint32_t multiple = 20;
};

class BatchDeadline {
  public:
    explicit BatchDeadline(DeadlineSettings settings = {}) : settings_(settings) {}

    std::chrono::nanoseconds self_check() const { return settings_.self_check; }

    // The bound for a dispatch of `nonces` nonces.
    std::chrono::nanoseconds for_dispatch(std::uint64_t nonces) const;

    // A dispatch of `nonces` nonces that ran to its end took `took`. Dispatches that ended
    // early (a find) say nothing about the full length and are not recorded.
    void record(std::uint64_t nonces, std::chrono::nanoseconds took);

  private:
    static constexpr std::size_t HISTORY = 8;

    DeadlineSettings settings_;
    std::array<double, HISTORY> recent_per_nonce_ns_{};  // ring of the last dispatches
    std::size_t recorded_ = 0;
};

}  // namespace vl
