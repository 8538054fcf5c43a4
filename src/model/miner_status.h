#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "model/card_counters.h"
#include "model/card_readings.h"
#include "model/report_history.h"
#include "model/run_options.h"
#include "model/submit_ledger.h"

// What the miner is doing, as every rendering of it sees it: the console's rate line, the status
// endpoint. The counters and states are written by the threads that do the work; everything here
// can be read through a const reference, which reaches neither the pool connection nor the job
// slot (PoolLink, JobSlot).
namespace vl {

// Hash rates in nonces per second over the last report interval (about 10 s), the last 60 s
// and the last 15 minutes; shorter spans while the run is younger than the window.
struct RateWindows {
    double last_10s = 0.0;
    double last_60s = 0.0;
    double last_15min = 0.0;
};

// Computed once per report interval by the reporter.
struct RateSnapshot {
    std::vector<RateWindows> cards;  // per card index
    RateWindows total;
    double interval_seconds = 0.0;  // of the report the 10 s rates come from; 0 before the first
};

// Where the session of the current connection stands: what it waits for from the pool.
enum class PoolPhase : std::uint8_t {
    disconnected,
    subscribing,  // the subscribe request is out, its response not yet in
    authorizing,  // the authorize request is out, its response not yet in
    receiving,    // authorized or refused; jobs and verdicts
};

// The authorize response of the current connection.
enum class Authorization : std::uint8_t { pending, authorized, refused };

struct PoolStatus {
    std::string host;
    std::uint16_t port = 0;
    bool connected = false;
    // Wall-clock time of the last change between connected and disconnected; 0 before any.
    std::int64_t since_unix_seconds = 0;
    std::uint64_t connections = 0;  // connections opened so far
    std::string last_error;         // why the last session ended or failed; empty before any
    // What ended the reading when the reason does not say ("receive time-out after 300 s",
    // "end of stream", ...); empty when the reason is the whole story.
    std::string last_error_detail;
    PoolPhase phase = PoolPhase::disconnected;
    std::chrono::nanoseconds phase_since{
        0};  // when the phase began, the status clock's steady time
    Authorization authorization = Authorization::pending;
    std::string refusal;  // the pool's error text when it refused the worker
};

struct JobStatus {
    bool present = false;
    std::string id;
    std::optional<std::uint64_t> height;  // when the pool announced one
    std::uint32_t zero_bits = 0;
    std::int64_t received_unix_seconds = 0;
    std::chrono::nanoseconds received{0};  // the status clock's steady time
};

// Why a card is recovering (or was lost), and when its thread opens it again.
struct CardRecovery {
    std::string reason = {};      // what failed the card ("device lost: ...")
    std::string last_error = {};  // why the last attempt to open it again failed; empty before any
    std::uint64_t failed_attempts = 0;
    // Wall-clock time at which the next attempt begins; 0 while an attempt is under way and
    // once the card is lost for good.
    double next_attempt_unix_seconds = 0.0;
    // Wall-clock time of the failure: the card has been down since then.
    double failed_unix_seconds = 0.0;
};

// A copy of everything a rendering shows, taken at one moment (counters need not agree to the
// nonce: they are read one after another without a lock).
struct CardSnapshot {
    std::size_t index = 0;
    std::string label;
    std::string pci_address;             // empty when the driver does not say
    std::string kernel_form;             // the build of the kernel it runs; empty where not known
    CardState state = CardState::ready;  // blocked where its send has waited that long
    double send_wait_seconds = 0.0;      // how long its submit line has waited to go out; 0: none
    CardCounts counts;                   // every counter of CARD_COUNTERS
    RateWindows rates;
    CardReadings readings;  // the sensors' latest look; empty for a card without sensors
    std::optional<CardRecovery> recovery;  // while the card is recovering or lost
};

struct StatusSnapshot {
    std::string version;          // the program's version ("1.1")
    std::string agent;            // "k7-gpu/1.1"
    double uptime_seconds = 0.0;  // since the program started
    std::string worker;
    std::string devfee_worker;
    RunOptions options;  // as the command line gave them
    PoolStatus pool;
    JobStatus job;
    double job_age_seconds = 0.0;  // 0 without a job
    double phase_seconds = 0.0;    // how long the pool's session has been in its phase
    RateWindows total_rates;
    double rate_interval_seconds = 0.0;  // of the rates' latest report; 0 before the first
    std::uint64_t submitted = 0;
    std::uint64_t accepted = 0;
    std::uint64_t rejected = 0;
    std::uint64_t low_diff_rejects = 0;
    std::uint64_t cpu_filtered = 0;
    std::uint64_t dropped = 0;  // verified shares dropped while disconnected
    // Shares without the pool's verdict now (those whose line waits to go out included), how
    // long the oldest has waited (0 without any), and those that never had one (lost with their
    // connection).
    std::uint64_t unanswered = 0;
    // Of those, the ones whose line went out whole: each is counted in `submitted` too, read
    // after them.
    std::uint64_t unanswered_sent = 0;
    double oldest_unanswered_seconds = 0.0;
    std::uint64_t lost_unanswered = 0;
    std::vector<CardSnapshot> cards;
};

class MinerStatus {
  public:
    // Every time the status notes, and every wait of the threads that count into it, is read
    // from `clock`, which outlives the status. The uptime counts from `started`, a steady time
    // of that clock (the program's start instant); none: from when the status is made.
    MinerStatus(std::string worker_name, std::string devfee_worker_name,
                std::vector<std::string> labels, std::vector<std::string> pci_addresses = {},
                std::vector<std::string> kernel_forms = {}, const Clock& clock = real_clock(),
                std::optional<std::chrono::nanoseconds> started = std::nullopt);
    MinerStatus(const MinerStatus&) = delete;
    MinerStatus& operator=(const MinerStatus&) = delete;

    const std::string worker;
    const std::string devfee_worker;
    const std::vector<std::string> card_labels;         // "{adapter name} ({back end})"
    const std::vector<std::string> card_pci_addresses;  // "" where the driver does not say
    // The build of the kernel each card runs ("GPU form with 16-bit types"); "" where unknown.
    const std::vector<std::string> card_kernel_forms;

    std::size_t card_count() const noexcept { return card_labels.size(); }
    const Clock& clock() const noexcept { return clock_; }
    CardCounters& card(std::size_t index) { return cards_[index]; }
    const CardCounters& card(std::size_t index) const { return cards_[index]; }

    std::atomic<std::uint64_t> submitted{0};
    std::atomic<std::uint64_t> accepted{0};
    std::atomic<std::uint64_t> rejected{0};
    std::atomic<std::uint64_t> low_diff_rejects{0};
    std::atomic<std::uint64_t> cpu_filtered{0};
    std::atomic<std::uint64_t> dropped{0};
    // The submits that wait for a verdict (its own mutex): the submitting threads take them in,
    // the session takes their verdicts, the connection loop ends their connections.
    SubmitLedger submits;

    // --- options, pool, job and rates (guarded by status_mutex_) ---
    void note_options(const RunOptions& options);  // once, at start-up
    void note_pool_address(std::string_view host, std::uint16_t port);
    void note_connected(std::uint64_t connection_number);  // the subscribe request goes next
    void note_subscribed();                                // the authorize request goes next
    void note_authorization(bool authorized, std::string_view refusal);
    // What ended the session's reading, for the next note_session_ended.
    void note_read_end(std::string_view detail);
    void note_session_ended(std::string_view reason);
    void note_job(std::string_view id, std::optional<std::uint64_t> height,
                  std::uint32_t zero_bits);
    void note_zero_bits(std::uint32_t zero_bits);
    void note_no_job();
    void publish_rates(RateSnapshot rates);
    // The health monitor's latest look at every card's sensors, one per card.
    void publish_readings(std::vector<CardReadings> readings);

    // A card's recovery, as its mining thread goes through it: the failure, the wait before
    // each attempt to open it again, the attempt's start and its error.
    void note_card_failed(std::size_t index, std::string_view reason);
    void note_next_attempt(std::size_t index, std::chrono::milliseconds wait);
    void note_attempt_started(std::size_t index);
    void note_attempt_failed(std::size_t index, std::string_view error);

    PoolStatus pool() const;
    RateSnapshot rates() const;
    // The reports of the last hour (one point per publish_rates), oldest first.
    ReportHistory history() const;

    // Everything, for a rendering. The version and agent texts are the caller's.
    StatusSnapshot snapshot() const;

    // Counts the changes of everything guarded by status_mutex_ (pool, job, reports, sensors'
    // looks): a rendering of them is out of date once it moves. The atomic counters are not in
    // it.
    std::uint64_t generation() const { return generation_.load(std::memory_order_acquire); }

  private:
    const std::unique_ptr<CardCounters[]> cards_;
    const Clock& clock_;
    const std::chrono::nanoseconds started_;  // the clock's steady time the uptime counts from

    mutable std::mutex status_mutex_;
    RunOptions options_;                        // guarded by status_mutex_
    PoolStatus pool_;                           // guarded by status_mutex_
    std::string read_end_;                      // guarded by status_mutex_
    JobStatus job_;                             // guarded by status_mutex_
    RateSnapshot rates_;                        // guarded by status_mutex_
    std::vector<CardReadings> readings_;        // guarded by status_mutex_
    std::vector<CardRecovery> recoveries_;      // guarded by status_mutex_; per card, the latest
    ReportHistory history_;                     // guarded by status_mutex_
    std::atomic<std::uint64_t> generation_{0};  // raised by every change, under the lock

    // One point for the report being published; called with status_mutex_ held.
    void record_history(const RateSnapshot& rates);
    std::int64_t unix_seconds_now() const;
    double uptime_seconds(std::chrono::nanoseconds now) const;
};

}  // namespace vl
