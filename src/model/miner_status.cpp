#include "model/miner_status.h"

#include <utility>

#include "base/console.h"

namespace vl {
namespace {

std::int64_t unix_seconds_now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

std::string_view card_state_name(CardState state) {
    switch (state) {
        case CardState::ready:
            return "ready";
        case CardState::mining:
            return "mining";
        case CardState::paused:
            return "paused";
        case CardState::recovering:
            return "recovering";
        case CardState::lost:
            return "lost";
    }
    return "unknown";
}

MinerStatus::MinerStatus(std::string worker_name, std::string devfee_worker_name,
                         std::vector<std::string> labels, std::vector<std::string> pci_addresses)
    : worker(std::move(worker_name)),
      devfee_worker(std::move(devfee_worker_name)),
      hash_counts(std::make_unique<std::atomic<std::uint64_t>[]>(labels.size())),
      card_labels(std::move(labels)),
      card_pci_addresses([&] {
          pci_addresses.resize(card_labels.size());
          return std::move(pci_addresses);
      }()),
      cards_(std::make_unique<CardCounters[]>(card_labels.size())),
      history_(card_labels.size()) {
    rates_.cards.resize(card_labels.size());
    readings_.resize(card_labels.size());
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
}

void MinerStatus::note_session_ended(std::string_view reason) {
    std::lock_guard lock(status_mutex_);
    generation_.fetch_add(1, std::memory_order_release);
    if (pool_.connected) pool_.since_unix_seconds = unix_seconds_now();
    pool_.connected = false;
    pool_.last_error = reason;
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
    job_.received = std::chrono::steady_clock::now();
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
    const ReportPoint point{
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count(),
        seconds_since_start(), accepted.load(), rejected.load()};
    std::vector<CardPoint> cards(card_count());
    for (std::size_t k = 0; k < cards.size(); ++k) {
        const CardReadings& r = readings_[k];
        cards[k] = {rates.cards[k].last_10s, cards_[k].state.load(),
                    r.edge_celsius ? r.edge_celsius : r.junction_celsius};
    }
    history_.record(point, cards);
}

StatusSnapshot MinerStatus::snapshot() const {
    const auto now = std::chrono::steady_clock::now();
    StatusSnapshot s;
    RateSnapshot rates;
    std::vector<CardReadings> readings;
    {
        std::lock_guard lock(status_mutex_);
        s.pool = pool_;
        s.job = job_;
        rates = rates_;
        readings = readings_;
    }
    s.uptime_seconds = seconds_since_start();
    if (s.job.present) {
        s.job_age_seconds = std::chrono::duration<double>(now - s.job.received).count();
    }
    s.worker = worker;
    s.devfee_worker = devfee_worker;
    s.total_rates = rates.total;
    s.submitted = submitted.load();
    s.accepted = accepted.load();
    s.rejected = rejected.load();
    s.low_diff_rejects = low_diff_rejects.load();
    s.cpu_filtered = cpu_filtered.load();
    s.dropped = dropped.load();
    for (std::size_t k = 0; k < card_count(); ++k) {
        const CardCounters& c = cards_[k];
        CardSnapshot card;
        card.index = k;
        card.label = card_labels[k];
        card.pci_address = card_pci_addresses[k];
        card.state = c.state.load();
        card.threads = c.threads.load();
        card.iters = c.iters.load();
        card.nonces = hash_counts[k].load();
        card.submitted = c.submitted.load();
        card.accepted = c.accepted.load();
        card.rejected = c.rejected.load();
        card.failures = c.failures.load();
        card.recoveries = c.recoveries.load();
        card.rates = k < rates.cards.size() ? rates.cards[k] : RateWindows{};
        card.readings = readings[k];
        s.cards.push_back(std::move(card));
    }
    return s;
}

}  // namespace vl
