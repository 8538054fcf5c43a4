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
        forget(oldest_sent->first, oldest_sent->second);
        entries_.erase(oldest_sent);
    }
}

void SubmitLedger::forget(std::uint64_t request_id, const Entry& entry) {
    if (forgotten_.count > 0 && forgotten_.connection != entry.connection) lose_forgotten();
    if (forgotten_.count == 0) {
        forgotten_.connection = entry.connection;
        forgotten_.oldest_since = entry.since;
    }
    ++forgotten_.count;
    forgotten_.up_to_id = std::max(forgotten_.up_to_id, request_id);
}

void SubmitLedger::lose_forgotten() {
    lost_.fetch_add(forgotten_.count);
    forgotten_ = Forgotten{};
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
    if (found == entries_.end()) {
        if (forgotten_.count > 0 && request_id <= forgotten_.up_to_id && --forgotten_.count == 0) {
            forgotten_ = Forgotten{};
        }
        return std::nullopt;
    }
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
    if (forgotten_.count > 0 && forgotten_.connection <= ended_up_to_) lose_forgotten();
}

UnansweredShares SubmitLedger::unanswered() const {
    std::lock_guard lock(mutex_);
    UnansweredShares shares;
    shares.count = entries_.size() + forgotten_.count;
    shares.sent = forgotten_.count;
    if (forgotten_.count > 0) shares.oldest_since = forgotten_.oldest_since;
    for (const auto& [id, entry] : entries_) {
        if (entry.sent) ++shares.sent;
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
