#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

namespace vl {

// The shares that wait for the pool's verdict now: how many, since when the oldest has waited
// (its submit line taken in hand, sent or not) and since when the oldest that is not sent yet
// has waited to go out. Times are the status clock's steady time.
struct UnansweredShares {
    std::uint64_t count = 0;
    std::optional<std::chrono::nanoseconds> oldest_since;
    std::optional<std::chrono::nanoseconds> oldest_unsent_since;
    std::uint64_t sent = 0;  // of `count`, the shares whose line went out whole
};

// Which card sent which submit request, on which connection and since when, until the pool's
// verdict names its id. A share is taken in before its line goes out (the verdict can come back
// before the send returns), marked sent once the whole line is out, and withdrawn when the send
// fails (the share was dropped and never reached the pool). When a connection ends, its shares
// that went out will never get a verdict: they are counted lost. Bounded: past CAPACITY the
// oldest sent ones give up their entries (their cards are no longer known for a verdict), so a
// pool that never answers costs at most CAPACITY entries; they are still counted, with the
// oldest one's time, as waiting, until verdicts for ids as old come or their connection ends.
class SubmitLedger {
  public:
    static constexpr std::size_t CAPACITY = 4096;

    void remember(std::uint64_t request_id, std::uint64_t card_index, std::uint64_t connection,
                  std::chrono::nanoseconds since);
    // The line went out whole. On a connection that has ended meanwhile it can get no verdict.
    void sent(std::uint64_t request_id);
    // The send failed: the share is the submitter's drop, not a share without a verdict.
    void withdraw(std::uint64_t request_id);
    // The card of a request still remembered, which is forgotten then; nullopt otherwise (a
    // verdict for one that gave up its entry counts it off the forgotten ones).
    std::optional<std::uint64_t> take(std::uint64_t request_id);
    // Every connection numbered up to `connection` has ended.
    void end_connection(std::uint64_t connection);

    UnansweredShares unanswered() const;
    // Shares that went out and never had a verdict: their connection ended first. Never
    // decreases.
    std::uint64_t lost() const noexcept { return lost_.load(); }

  private:
    struct Entry {
        std::uint64_t card_index = 0;
        std::uint64_t connection = 0;
        std::chrono::nanoseconds since{0};
        bool sent = false;
    };

    mutable std::mutex mutex_;
    // Shares of one connection that gave up their entries past CAPACITY, without a verdict.
    struct Forgotten {
        std::uint64_t count = 0;
        std::uint64_t connection = 0;
        std::uint64_t up_to_id = 0;  // the newest of them
        std::chrono::nanoseconds oldest_since{0};
    };

    // An entry's share joins the forgotten ones; with mutex_ held.
    void forget(std::uint64_t request_id, const Entry& entry);
    // The forgotten shares count as lost; with mutex_ held.
    void lose_forgotten();

    std::map<std::uint64_t, Entry> entries_;  // request id -> share; guarded by mutex_
    Forgotten forgotten_;                     // guarded by mutex_
    std::uint64_t ended_up_to_ = 0;           // connections up to this number have ended; mutex_
    std::atomic<std::uint64_t> lost_{0};
};

}  // namespace vl
