#pragma once

#include <chrono>
#include <cstddef>

// How a card's thread brings a failed card back: it waits, opens the card again and checks it,
// and tries again after longer and longer waits for as long as the card may still come back.
namespace vl {

// The wait before re-opening attempt `attempt` (from 0) after a failure: 10 s, 30 s, 60 s,
// 120 s, then 5 minutes for ever.
std::chrono::seconds recovery_wait(std::size_t attempt);

// A device that never finished its work is left behind with what it holds (it cannot be
// destroyed under that work). After this many of one card, the card is lost for good.
inline constexpr std::size_t MAX_DEVICES_LEFT_BEHIND = 3;

// The longest opening a card again and its self-check may take before the thread counts as
// stuck inside the driver (the self-check alone has a 10 s deadline).
inline constexpr std::chrono::seconds REOPEN_BOUND{120};

}  // namespace vl
