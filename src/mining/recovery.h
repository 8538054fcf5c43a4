#pragma once

#include <array>
#include <chrono>
#include <cstddef>

// How a card's thread brings a failed card back: it waits, opens the card again and checks it,
// and tries again after longer and longer waits for as long as the card may still come back.
namespace vl {

// The waits before the attempts to open a failed card again: waits[0] before the first, and so
// on; the last one before every attempt after those.
struct RecoverySchedule {
    std::array<std::chrono::milliseconds, 5> waits{};

    constexpr std::chrono::milliseconds before(std::size_t attempt) const {
        return attempt < waits.size() ? waits[attempt] : waits.back();
    }
    // The same wait before every attempt.
    static constexpr RecoverySchedule every(std::chrono::milliseconds wait) {
        return {{wait, wait, wait, wait, wait}};
    }
};

// The miner's waits, the one statement of them: 10 s, 30 s, 60 s, 120 s, then 5 minutes for
// ever. A thread is handed them (MiningThreadArgs::recovery); only the loopback build, for its
// tests, hands it others (build_variant.h).
inline constexpr RecoverySchedule RECOVERY_SCHEDULE{
    {std::chrono::seconds(10), std::chrono::seconds(30), std::chrono::seconds(60),
     std::chrono::seconds(120), std::chrono::minutes(5)}};

// A device that never finished its work is left behind with what it holds (it cannot be
// destroyed under that work). After this many of one card, the card is lost for good.
inline constexpr std::size_t MAX_DEVICES_LEFT_BEHIND = 3;

// The longest opening a card again and its self-check may take before the thread counts as
// stuck inside the driver (the self-check alone has a 10 s deadline).
inline constexpr std::chrono::seconds REOPEN_BOUND{120};

}  // namespace vl
