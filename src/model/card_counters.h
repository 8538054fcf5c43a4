#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

// A card's state and its counters. The counters are listed once, in CARD_COUNTERS, with their
// names and metrics; the live counters the threads write (CardCounters) and a snapshot's copy of
// them (CardCounts) hold one value per entry, and every reader visits the list: the status's
// snapshot, the endpoint's change stamp, /summary's cards and /metrics. A new counter is its
// entry here, its writer, the manual page and a test.
namespace vl {

// ready: up, no job yet; mining; paused by the temperature limit; recovering: the card failed
// and its thread is opening it again; lost: the card failed and will not come back; blocked:
// mining, but its thread has waited SEND_BLOCKED_AFTER or longer to send a share's submit line
// (the pool does not read). The thread never stores blocked: the status's snapshot shows it.
enum class CardState : std::uint8_t { ready, mining, paused, recovering, lost, blocked };

inline constexpr std::array<CardState, 6> CARD_STATES = {CardState::ready,  CardState::mining,
                                                         CardState::paused, CardState::recovering,
                                                         CardState::lost,   CardState::blocked};

// A send this long is no longer a send but a wait on the pool.
inline constexpr std::chrono::seconds SEND_BLOCKED_AFTER{1};

// "ready", "mining", "paused", "recovering", "lost", "blocked".
std::string_view card_state_name(CardState state);

enum class CardCounter : std::uint8_t {
    threads,    // the dispatch geometry the card runs: threads ...
    iters,      // ... x iters nonces a batch
    nonces,     // nonces the card has been asked to test, whole batches (up to a find) at a time
    batches,    // batches the card ran to their end (a failed one is not counted)
    submitted,  // its shares written to the pool, and the pool's verdicts on them (matched
    accepted,   // by request id)
    rejected,
    failures,    // batches that failed the card
    recoveries,  // times the card was opened again and mined on
    count,       // not a counter: how many there are
};

// A /metrics family of card counters, each sample labelled with the card; none when the name
// is empty.
struct CardMetric {
    std::string_view name;
    std::string_view help;
    // The label that tells the family's counters apart, whose value is the counter's name;
    // empty for a family of one counter.
    std::string_view label;
};

inline constexpr CardMetric NONCES_METRIC{
    "vl_miner_nonces_total", "Nonces the card has covered; its rate is the card's hash rate.", ""};
inline constexpr CardMetric SHARES_METRIC{
    "vl_miner_shares_total", "Shares the card submitted, and the pool's verdicts on them.",
    "result"};
inline constexpr CardMetric FAILURES_METRIC{
    "vl_miner_card_failures_total",
    "Batches that failed the card (lost, unreadable, past their deadline).", ""};
inline constexpr CardMetric RECOVERIES_METRIC{
    "vl_miner_card_recoveries_total",
    "Times the card was opened again after a failure and mined on.", ""};

struct CardCounterEntry {
    CardCounter counter;
    std::string_view name;  // the counter's /summary member (and its label in a family)
    CardMetric metric;      // none: not in /metrics
    // Whether it moves with every batch: a document the endpoint keeps may then be up to
    // DocumentCache::MAX_AGE behind it, while any change of the others renders it anew.
    bool moves_constantly;
};

// In the order /summary and /metrics show them.
inline constexpr auto CARD_COUNTERS = std::to_array<CardCounterEntry>({
    {CardCounter::threads, "threads", {}, false},
    {CardCounter::iters, "iters", {}, false},
    {CardCounter::nonces, "nonces", NONCES_METRIC, true},
    {CardCounter::batches, "batches", {}, true},
    {CardCounter::submitted, "submitted", SHARES_METRIC, false},
    {CardCounter::accepted, "accepted", SHARES_METRIC, false},
    {CardCounter::rejected, "rejected", SHARES_METRIC, false},
    {CardCounter::failures, "failures", FAILURES_METRIC, false},
    {CardCounter::recoveries, "recoveries", RECOVERIES_METRIC, false},
});

static_assert(
    [] {
        for (std::size_t i = 0; i < CARD_COUNTERS.size(); ++i) {
            if (static_cast<std::size_t>(CARD_COUNTERS[i].counter) != i) return false;
        }
        return CARD_COUNTERS.size() == static_cast<std::size_t>(CardCounter::count);
    }(),
    "CARD_COUNTERS lists every CardCounter once, in the enum's order");

static_assert(
    [] {
        for (const CardCounterEntry& a : CARD_COUNTERS) {
            for (const CardCounterEntry& b : CARD_COUNTERS) {
                if (&a == &b) continue;
                if (a.name == b.name) return false;
                if (!a.metric.name.empty() && a.metric.name == b.metric.name &&
                    a.metric.label.empty()) {
                    return false;
                }
            }
        }
        return true;
    }(),
    "each counter has a name of its own, and a family of several counters a label for them");

// One value per counter of the list, e.g. counts[CardCounter::nonces].
template <class Value>
class PerCardCounter {
  public:
    Value& operator[](CardCounter counter) { return values_[static_cast<std::size_t>(counter)]; }
    const Value& operator[](CardCounter counter) const {
        return values_[static_cast<std::size_t>(counter)];
    }

  private:
    std::array<Value, CARD_COUNTERS.size()> values_{};
};

// A snapshot's copy of a card's counters.
using CardCounts = PerCardCounter<std::uint64_t>;

// One card's live state and counters, written by its mining thread and by the pool session
// (submissions and verdicts), read without a lock.
struct CardCounters {
    std::atomic<CardState> state{CardState::ready};
    PerCardCounter<std::atomic<std::uint64_t>> counts;
    // While the thread is inside a call into the card's driver (a batch, opening the card
    // again): the steady time (the status clock's) by which that call must have returned, in
    // nanoseconds since the clock's epoch; 0 while it is not. A thread past it is stuck where no
    // deadline reaches it.
    std::atomic<std::int64_t> busy_until_ns{0};
    // While the thread sends a share's submit line (waiting for the writer included): when it
    // began, the status clock's steady time in nanoseconds; 0 while it does not.
    std::atomic<std::int64_t> sending_since_ns{0};

    std::atomic<std::uint64_t>& operator[](CardCounter counter) { return counts[counter]; }
    const std::atomic<std::uint64_t>& operator[](CardCounter counter) const {
        return counts[counter];
    }
};

}  // namespace vl
