#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The last hour of the reporter's reports, for the status endpoint's /history and the chart of
// its page. One point per report; the memory for all of them is taken once, when the record is
// made, so an hour or a month of running costs the same.
namespace vl {

enum class CardState : std::uint8_t;  // model/miner_status.h

// An hour of reports at one every 10 s.
inline constexpr std::size_t HISTORY_POINTS = 360;

// What one report said about the whole miner.
struct ReportPoint {
    double unix_seconds = 0.0;    // wall-clock time of the report
    double uptime_seconds = 0.0;  // since the program started, as /summary's uptime_seconds
    std::uint64_t accepted = 0;   // shares accepted since start-up
    std::uint64_t rejected = 0;
};

// What one report said about one card.
struct CardPoint {
    double rate = 0.0;  // nonces per second over the report's interval
    CardState state{};
    std::optional<double> temperature_celsius;  // the main reading, else the junction's; none
                                                // for a card without sensors
    std::optional<double> hashes_per_joule;     // rate over power; none without a power reading
};

// A fixed ring of the newest points; once full, each new point replaces the oldest.
class ReportHistory {
  public:
    ReportHistory(std::size_t card_count, std::size_t capacity = HISTORY_POINTS);

    // Adds a point; `cards` holds one entry per card (missing ones are recorded as default,
    // extra ones are ignored).
    void record(const ReportPoint& point, std::span<const CardPoint> cards);

    std::size_t size() const noexcept { return size_; }
    std::size_t capacity() const noexcept { return points_.size(); }
    std::size_t card_count() const noexcept { return card_count_; }

    // Point i, oldest first (i < size()).
    const ReportPoint& point(std::size_t i) const { return points_[slot(i)]; }
    // Card k of point i.
    const CardPoint& card(std::size_t i, std::size_t k) const {
        return cards_[slot(i) * card_count_ + k];
    }

  private:
    std::size_t slot(std::size_t i) const noexcept { return (oldest_ + i) % points_.size(); }

    std::size_t card_count_;
    std::vector<ReportPoint> points_;  // capacity() slots
    std::vector<CardPoint> cards_;     // card_count_ per slot
    std::size_t oldest_ = 0;
    std::size_t size_ = 0;
};

}  // namespace vl
