#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "gpu/faults/fault_injector.h"
#include "mining/gpu_mining_card.h"

// Faults that the end-to-end tests inject into cards of the loopback build, to watch the
// program lose a card and bring it back, skip one that hangs at start-up, or stop the service
// manager's watchdog. When a card fails is decided here; how, by the card's fault injector
// (gpu/faults). Only the loopback build (variant_loopback.cpp) and the tests link this.
namespace vl {

struct CardFault {
    std::size_t card = 0;             // position in bring-up order, from 0
    std::uint64_t after_batches = 0;  // since the card was last opened; 0: at its self-check
    // Instead of batches: the first batch this many seconds after the card was last opened.
    std::optional<std::uint64_t> after_seconds;
    gpu::FailurePoint point = gpu::FailurePoint::lost;
    std::uint64_t failing_openings = 0;  // the card's next openings after it fail the same way

    bool at_self_check() const { return after_batches == 0 && !after_seconds; }
};

// A comma-separated list of "K:N", "K:N:KIND" or "K:N:KIND:M": card K fails after N batches
// (at its start-up self-check when N is 0, which only a card's first fault may be; "Ns": at its
// first batch N seconds after it was opened) in the way KIND names (a name of gpu::FAULT_KINDS;
// lost, the device reporting VK_ERROR_DEVICE_LOST, when absent); then its next M openings fail
// their self-check the same way. A card's faults apply one after the other, each counting from
// the card's last opening.
Result<std::vector<CardFault>> parse_card_faults(std::string_view text);

// The waits a test sets before every attempt to open a failed card again: one for every card,
// and others for single cards.
struct RecoveryWaits {
    std::optional<std::chrono::milliseconds> every;
    std::vector<std::pair<std::size_t, std::chrono::milliseconds>> cards;  // card, its wait

    // Card `position`'s wait; none: the real waits apply.
    std::optional<std::chrono::milliseconds> for_card(std::size_t position) const {
        for (const auto& [card, wait] : cards) {
            if (card == position) return wait;
        }
        return every;
    }
};

// "MS", "MS,K:MS,..." or "K:MS,...": milliseconds for every card, and for card K.
Result<RecoveryWaits> parse_recovery_waits(std::string_view text);

// The fault that makes card `position` fail its start-up self-check, if one does.
std::optional<CardFault> self_check_fault(const std::vector<CardFault>& faults,
                                          std::size_t position);

// The faults card `position` meets while it mines, in order.
std::deque<CardFault> mining_faults(const std::vector<CardFault>& faults, std::size_t position);

// A real card that fails as its faults say, and otherwise runs and recovers as it would: when a
// fault is due, its injector (the one the card's devices were opened with) fails the next run.
class FaultyCard final : public MiningCard {
  public:
    FaultyCard(GpuMiningCard card, gpu::FaultInjector injector, std::deque<CardFault> faults)
        : card_(std::move(card)),
          injector_(std::move(injector)),
          faults_(std::move(faults)),
          opened_(card_.options().clock->steady()) {}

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
    gpu::FaultInjector injector_;
    std::deque<CardFault> faults_;     // the next one first
    std::uint64_t batches_ = 0;        // since the last opening
    std::chrono::nanoseconds opened_;  // the steady time of the card's clock
    std::uint64_t failing_openings_ = 0;
    gpu::FailurePoint opening_failure_ = gpu::FailurePoint::none;
};

// The cards of the loopback build when the tests ask for faults: every card with a fault is
// opened with a fault injector of its own, which fails its start-up self-check when its first
// fault says so, and its thread drives it as a FaultyCard.
class InjectedCardFaults final {
  public:
    explicit InjectedCardFaults(std::vector<CardFault> faults) : faults_(std::move(faults)) {}

    // Card `position`'s options, on `clock`: those of a card without faults, or its injector's
    // queue calls (the injector waits on the same clock).
    CardOptions options_for(std::size_t position, const Clock& clock);
    // The card as its thread drives it: as it is, or a FaultyCard.
    std::shared_ptr<MiningCard> mining_card(std::size_t position, GpuMiningCard card);

  private:
    std::vector<CardFault> faults_;
    std::map<std::size_t, gpu::FaultInjector> injectors_;  // by position; start-up's thread only
};

}  // namespace vl
