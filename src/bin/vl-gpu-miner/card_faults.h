#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "gpu/kernel_device.h"
#include "mining/mining_card.h"
#include "model/result.h"

// Faults that the end-to-end tests inject into cards of the loopback build, to watch the
// program lose a card and bring it back, skip one that hangs at start-up, or stop the service
// manager's watchdog. The production build never asks for one.
namespace vl {

struct CardFault {
    std::size_t card = 0;             // position in bring-up order, from 0
    std::uint64_t after_batches = 0;  // since the card was last opened; 0: at its self-check
    // Instead of batches: the first batch this many seconds after the card was last opened.
    std::optional<std::uint64_t> after_seconds;
    gpu::FailurePoint point = gpu::FailurePoint::wait;
    std::uint64_t failing_openings = 0;  // the card's next openings after it fail the same way

    bool at_self_check() const { return after_batches == 0 && !after_seconds; }
};

// A comma-separated list of "K:N", "K:N:KIND" or "K:N:KIND:M": card K fails after N batches
// (at its start-up self-check when N is 0, which only a card's first fault may be; "Ns": at its
// first batch N seconds after it was opened), lost (KIND lost, the default: the device reports
// VK_ERROR_DEVICE_LOST), hang (its work completes only after its deadline), stuck (its work
// never completes) or freeze (the batch never returns); then its next M openings fail their
// self-check the same way. A card's faults apply one after the other, each counting from the
// card's last opening.
Result<std::vector<CardFault>> parse_card_faults(std::string_view text);

// The faults a test asked for: in the loopback build the variable VL_TEST_FAIL_CARD (a bad
// value is reported on standard error and ignored); in the production build always none.
std::vector<CardFault> requested_card_faults();

// The waits a test sets before every attempt to open a failed card again: one for every card,
// and others for single cards.
struct RecoveryWaits {
    std::optional<std::chrono::milliseconds> every;
    std::vector<std::pair<std::size_t, std::chrono::milliseconds>> cards;  // card, its wait

    // Card `position`'s wait; none: the real waits apply.
    std::optional<std::chrono::milliseconds> for_card(std::size_t position) const;
};

// "MS", "MS,K:MS,..." or "K:MS,...": milliseconds for every card, and for card K.
Result<RecoveryWaits> parse_recovery_waits(std::string_view text);

// In the loopback build the waits VL_TEST_RECOVERY_WAIT_MS sets (tests that recover a card many
// times, or keep one recovering); in the production build, and otherwise, none: the real waits
// apply.
RecoveryWaits requested_recovery_waits();

// The fault that makes card `position` fail its start-up self-check, if one does.
std::optional<CardFault> self_check_fault(const std::vector<CardFault>& faults,
                                          std::size_t position);

// The faults card `position` meets while it mines, in order.
std::deque<CardFault> mining_faults(const std::vector<CardFault>& faults, std::size_t position);

// A real card that fails as its faults say, and otherwise runs and recovers as it would.
class FaultyCard final : public MiningCard {
  public:
    FaultyCard(GpuMiningCard card, std::deque<CardFault> faults)
        : card_(std::move(card)), faults_(std::move(faults)) {}

    Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                   std::uint64_t base_nonce, std::uint32_t threads,
                                   std::uint32_t iters) override;
    std::chrono::nanoseconds batch_bound(std::uint32_t zero_bits, std::uint32_t threads,
                                         std::uint32_t iters) const override {
        return card_.batch_bound(zero_bits, threads, iters);
    }
    void release() override { card_.release(); }
    Result<void> reopen() override;
    std::size_t devices_left_behind() const override { return card_.devices_left_behind(); }
    void note_call_bounds_in(std::atomic<std::int64_t>& until_ns) override {
        card_.note_call_bounds_in(until_ns);
    }

  private:
    GpuMiningCard card_;
    std::deque<CardFault> faults_;  // the next one first
    std::uint64_t batches_ = 0;     // since the last opening
    std::chrono::steady_clock::time_point opened_ = std::chrono::steady_clock::now();
    std::uint64_t failing_openings_ = 0;
    gpu::FailurePoint opening_failure_ = gpu::FailurePoint::none;
};

}  // namespace vl
