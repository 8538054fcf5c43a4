#include "model/report_history.h"

#include <algorithm>

namespace vl {

ReportHistory::ReportHistory(std::size_t card_count, std::size_t capacity)
    : card_count_(card_count),
      points_(std::max<std::size_t>(capacity, 1)),
      cards_(points_.size() * card_count) {}

void ReportHistory::record(const ReportPoint& point, std::span<const CardPoint> cards) {
    std::size_t at = 0;
    if (size_ < points_.size()) {
        at = slot(size_);
        ++size_;
    } else {
        at = oldest_;  // the oldest point gives way
        oldest_ = (oldest_ + 1) % points_.size();
    }
    points_[at] = point;
    for (std::size_t k = 0; k < card_count_; ++k) {
        cards_[at * card_count_ + k] = k < cards.size() ? cards[k] : CardPoint{};
    }
}

}  // namespace vl
