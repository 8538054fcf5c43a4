#include "model/submit_ledger.h"

#include <algorithm>

namespace vl {

void SubmitLedger::remember(std::uint64_t request_id, std::uint64_t card_index,
                            std::uint64_t connection, std::chrono::nanoseconds since) {
    std::lock_guard lock(mutex_);
    entries_[request_id] = Entry{card_index, connection, since, false};
    // Ids only grow, so the smallest is the oldest request. A share still being sent is its
    // submitter's (at most one per card waits behind the writer), so the oldest sent one goes.
    while (entries_.size() > CAPACITY) {
        const auto oldest_sent = std::find_if(entries_.begin(), entries_.end(),
                                              [](const auto& entry) { return entry.second.sent; });
        if (oldest_sent == entries_.end()) break;
        entries_.erase(oldest_sent);
        lost_.fetch_add(1);
    }
}

void SubmitLedger::sent(std::uint64_t request_id) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(request_id);
    if (found == entries_.end()) return;  // its verdict came first
    if (found->second.connection <= ended_up_to_) {
        entries_.erase(found);
        lost_.fetch_add(1);
        return;
    }
    found->second.sent = true;
}

void SubmitLedger::withdraw(std::uint64_t request_id) {
    std::lock_guard lock(mutex_);
    entries_.erase(request_id);
}

std::optional<std::uint64_t> SubmitLedger::take(std::uint64_t request_id) {
    std::lock_guard lock(mutex_);
    const auto found = entries_.find(request_id);
    if (found == entries_.end()) return std::nullopt;
    const std::uint64_t card = found->second.card_index;
    entries_.erase(found);
    return card;
}

void SubmitLedger::end_connection(std::uint64_t connection) {
    std::lock_guard lock(mutex_);
    ended_up_to_ = std::max(ended_up_to_, connection);
    // A share whose send is still under way stays its submitter's: sent() or withdraw() decide.
    const std::size_t lost = std::erase_if(entries_, [this](const auto& entry) {
        return entry.second.sent && entry.second.connection <= ended_up_to_;
    });
    lost_.fetch_add(lost);
}

UnansweredShares SubmitLedger::unanswered() const {
    std::lock_guard lock(mutex_);
    UnansweredShares shares;
    shares.count = entries_.size();
    for (const auto& [id, entry] : entries_) {
        if (!shares.oldest_since || entry.since < *shares.oldest_since) {
            shares.oldest_since = entry.since;
        }
        if (!entry.sent &&
            (!shares.oldest_unsent_since || entry.since < *shares.oldest_unsent_since)) {
            shares.oldest_unsent_since = entry.since;
        }
    }
    return shares;
}

}  // namespace vl
