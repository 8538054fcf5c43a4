#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "lib/gpu_miner.h"
#include "mining/gpu_mining_card.h"

namespace vl {

// What start-up asks about each card before it opens it and before its thread drives it. The
// production build's answers are these; the loopback build's inject the faults that the tests
// ask for (card_faults.h).
class CardHooks {
  public:
    virtual ~CardHooks() = default;

    // The options card `position` (in bring-up order, from 0) is opened with, at start-up and
    // at every opening after a failure.
    virtual CardOptions options_for(std::size_t /*position*/) { return {}; }

    // The card as its mining thread drives it.
    virtual std::shared_ptr<MiningCard> mining_card(std::size_t /*position*/, GpuMiningCard card) {
        return std::make_shared<GpuMiningCard>(std::move(card));
    }
};

// In the loopback build the card faults of the variable VL_TEST_FAIL_CARD (a bad value is
// reported on standard error and ignored); in the production build the plain hooks above.
std::shared_ptr<CardHooks> requested_card_hooks();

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

// In the loopback build the waits VL_TEST_RECOVERY_WAIT_MS sets (tests that recover a card many
// times, or keep one recovering); in the production build, and otherwise, none: the real waits
// apply.
RecoveryWaits requested_recovery_waits();

}  // namespace vl
