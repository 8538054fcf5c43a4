#include "model/miner_status.h"

#include <algorithm>
#include <utility>

namespace vl {
namespace {

// How long the card's thread has waited to send a submit line; 0 while it sends none.
double send_wait_seconds(const CardCounters& card, std::chrono::nanoseconds now) {
    const std::int64_t since = card.sending_since_ns.load();
    if (since == 0) return 0.0;
    return std::max(0.0,
                    std::chrono::duration<double>(now - std::chrono::nanoseconds(since)).count());
}

// The state a rendering shows: the thread's own, or blocked while its send has waited too long.
CardState shown_state(const CardCounters& card, std::chrono::nanoseconds now) {
    const CardState state = card.state.load();
    const bool waiting =
        send_wait_seconds(card, now) >= std::chrono::duration<double>(SEND_BLOCKED_AFTER).count();
    return state == CardState::mining && waiting ? CardState::blocked : state;
}

}  // namespace

MinerStatus::MinerStatus(std::string worker_name, std::string devfee_worker_name,
                         std::vector<std::string> labels, std::vector<std::string> pci_addresses,
                         std::vector<std::string> kernel_forms, const Clock& clock,
                         std::optional<std::chrono::nanoseconds> started)
    : worker(std::move(worker_name)),
      devfee_worker(std::move(devfee_worker_name)),
      card_labels(std::move(labels)),
      card_pci_addresses([&] {
          pci_addresses.resize(card_labels.size());
          return std::move(pci_addresses);
      }()),
      card_kernel_forms([&] {
          kernel_forms.resize(card_labels.size());
          return std::move(kernel_forms);
      }()),
      cards_(std::make_unique<CardCounters[]>(card_labels.size())),
      clock_(clock),
      started_(started ? *started : clock.steady()),
      history_(card_labels.size()) {
    rates_.cards.resize(card_labels.size());
    readings_.resize(card_labels.size());
    recoveries_.resize(card_labels.size());
}

void MinerStatus::note_options(const RunOptions& options) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    options_ = options;
}

void MinerStatus::note_pool_address(std::string_view host, std::uint16_t port) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    pool_.host = host;
    pool_.port = port;
}

void MinerStatus::note_connected(std::uint64_t connection_number) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    pool_.connected = true;
    pool_.since_unix_seconds = unix_seconds_now();
    pool_.connections = connection_number;
    pool_.phase = PoolPhase::subscribing;
    pool_.phase_since = clock_.steady();
    pool_.authorization = Authorization::pending;
    pool_.refusal.clear();
    read_end_.clear();
}

void MinerStatus::note_subscribed() {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    pool_.phase = PoolPhase::authorizing;
    pool_.phase_since = clock_.steady();
}

void MinerStatus::note_authorization(bool authorized, std::string_view refusal) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    pool_.phase = PoolPhase::receiving;
    pool_.phase_since = clock_.steady();
    pool_.authorization = authorized ? Authorization::authorized : Authorization::refused;
    pool_.refusal = authorized ? std::string_view() : refusal;
}

void MinerStatus::note_read_end(std::string_view detail) {
    std::lock_guard lock(status_mutex_);
    read_end_ = detail;
}

void MinerStatus::note_session_ended(std::string_view reason) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    if (pool_.connected) pool_.since_unix_seconds = unix_seconds_now();
    pool_.connected = false;
    pool_.last_error = reason;
    pool_.last_error_detail = std::move(read_end_);
    read_end_.clear();
    pool_.phase = PoolPhase::disconnected;
    pool_.phase_since = clock_.steady();
}

void MinerStatus::note_job(std::string_view id, std::optional<std::uint64_t> height,
                           std::uint32_t zero_bits) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    job_.present = true;
    job_.id = id;
    job_.height = height;
    job_.zero_bits = zero_bits;
    job_.received_unix_seconds = unix_seconds_now();
    job_.received = clock_.steady();
}

void MinerStatus::note_zero_bits(std::uint32_t zero_bits) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    if (job_.present) job_.zero_bits = zero_bits;
}

void MinerStatus::note_no_job() {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    job_ = JobStatus{};
}

void MinerStatus::publish_rates(RateSnapshot rates) {
    rates.cards.resize(card_count());
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    record_history(rates);
    rates_ = std::move(rates);
}

void MinerStatus::publish_readings(std::vector<CardReadings> readings) {
    readings.resize(card_count());
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    readings_ = std::move(readings);
}

void MinerStatus::note_card_failed(std::size_t index, std::string_view reason) {
    const double now = std::chrono::duration<double>(clock_.since_unix_epoch()).count();
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    recoveries_.at(index) = CardRecovery{.reason = std::string(reason), .failed_unix_seconds = now};
}

void MinerStatus::note_next_attempt(std::size_t index, std::chrono::milliseconds wait) {
    const double at = std::chrono::duration<double>(clock_.since_unix_epoch() + wait).count();
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    recoveries_.at(index).next_attempt_unix_seconds = at;
}

void MinerStatus::note_attempt_started(std::size_t index) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    recoveries_.at(index).next_attempt_unix_seconds = 0.0;
}

void MinerStatus::note_attempt_failed(std::size_t index, std::string_view error) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    CardRecovery& recovery = recoveries_.at(index);
    recovery.last_error = error;
    ++recovery.failed_attempts;
}

PoolStatus MinerStatus::pool() const {
    std::lock_guard lock(status_mutex_);
    return pool_;
}

RateSnapshot MinerStatus::rates() const {
    std::lock_guard lock(status_mutex_);
    return rates_;
}

ReportHistory MinerStatus::history() const {
    std::lock_guard lock(status_mutex_);
    return history_;
}

void MinerStatus::record_history(const RateSnapshot& rates) {
    const ReportPoint point{std::chrono::duration<double>(clock_.since_unix_epoch()).count(),
                            uptime_seconds(clock_.steady()), accepted.load(), rejected.load()};
    std::vector<CardPoint> cards(card_count());
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const CardReadings& r = readings_[k];
        const double rate = rates.cards[k].last_10s;
        const CardState state = shown_state(cards_[k], clock_.steady());
        // A card that is not mining has no efficiency, rather than a figure of a rate it did not
        // keep up.
        cards[k] = {rate, state, r.edge_celsius ? r.edge_celsius : r.junction_celsius,
                    rates.interval_seconds > 0.0 && state == CardState::mining
                        ? hashes_per_joule(rate, r.power_watts)
                        : std::nullopt};
    }
    history_.record(point, cards);
}

namespace {

// The shares' totals and those still without a verdict. The ledger before the counters: a share
// it counts as sent, or lost, was counted as submitted before the ledger heard of its send, so
// the totals always hold it.
void read_share_totals(const MinerStatus& status, std::chrono::nanoseconds now, StatusSnapshot& s) {
    const UnansweredShares waiting = status.submits.unanswered();
    s.lost_unanswered = status.submits.lost();
    s.unanswered = waiting.count;
    s.unanswered_sent = waiting.sent;
    if (waiting.oldest_since) {
        s.oldest_unanswered_seconds =
            std::max(0.0, std::chrono::duration<double>(now - *waiting.oldest_since).count());
    }
    s.submitted = status.submitted.load();
    s.accepted = status.accepted.load();
    s.rejected = status.rejected.load();
    s.low_diff_rejects = status.low_diff_rejects.load();
    s.cpu_filtered = status.cpu_filtered.load();
    s.dropped = status.dropped.load();
}

}  // namespace

StatusSnapshot MinerStatus::snapshot() const {
    const auto now = clock_.steady();
    StatusSnapshot s;
    RateSnapshot rates;
    std::vector<CardReadings> readings;
    std::vector<CardRecovery> recoveries;
    {
        std::lock_guard lock(status_mutex_);
        s.options = options_;
        s.pool = pool_;
        s.job = job_;
        rates = rates_;
        readings = readings_;
        recoveries = recoveries_;
    }
    s.uptime_seconds = uptime_seconds(now);
    if (s.job.present) {
        s.job_age_seconds = std::chrono::duration<double>(now - s.job.received).count();
    }
    if (s.pool.phase != PoolPhase::disconnected) {
        s.phase_seconds = std::chrono::duration<double>(now - s.pool.phase_since).count();
    }
    s.worker = worker;
    s.devfee_worker = devfee_worker;
    s.total_rates = rates.total;
    s.rate_interval_seconds = rates.interval_seconds;
    read_share_totals(*this, now, s);
    for (std::size_t k = 0; k < card_count(); ++k) {
        const CardCounters& c = cards_[k];
        CardSnapshot card;
        card.index = k;
        card.label = card_labels[k];
        card.pci_address = card_pci_addresses[k];
        card.kernel_form = card_kernel_forms[k];
        card.state = shown_state(c, now);
        card.send_wait_seconds = send_wait_seconds(c, now);
        for (const CardCounterEntry& entry : CARD_COUNTERS) {
            card.counts[entry.counter] = c[entry.counter].load();
        }
        card.rates = k < rates.cards.size() ? rates.cards[k] : RateWindows{};
        card.readings = readings[k];
        if (card.state == CardState::recovering || card.state == CardState::lost) {
            card.recovery = std::move(recoveries[k]);
        }
        s.cards.push_back(std::move(card));
    }
    return s;
}

double MinerStatus::uptime_seconds(std::chrono::nanoseconds now) const {
    return std::chrono::duration<double>(now - started_).count();
}

std::int64_t MinerStatus::unix_seconds_now() const {
    return std::chrono::duration_cast<std::chrono::seconds>(clock_.since_unix_epoch()).count();
}

}  // namespace vl
