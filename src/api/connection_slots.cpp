#include "api/connection_slots.h"

namespace vl {

ConnectionSlots::Admission ConnectionSlots::admit(int fd, const std::string& address, Time now) {
    if (held_from(address) >= per_address_) return {};
    Admission admission{true, std::nullopt};
    if (held_ >= capacity_) {
        admission.evicted = longest_waiting(now);
        if (!admission.evicted) return {};  // none may go: every one is answered or brand new
        let_go(slots_.at(*admission.evicted));
    }
    slots_[fd] = Slot{address, now, admitted_++, false, false};
    ++held_by_address_[address];
    ++held_;
    return admission;
}

// A linear search: the capacity is a few hundred, and it runs only when the endpoint is full.
std::optional<int> ConnectionSlots::longest_waiting(Time now) const {
    std::optional<int> oldest;
    const Slot* oldest_slot = nullptr;
    for (const auto& [fd, slot] : slots_) {
        if (slot.requested || slot.let_go || slot.since >= now) continue;
        if (oldest_slot == nullptr || slot.since < oldest_slot->since ||
            (slot.since == oldest_slot->since && slot.order < oldest_slot->order)) {
            oldest = fd;
            oldest_slot = &slot;
        }
    }
    return oldest;
}

void ConnectionSlots::let_go(Slot& slot) {
    if (slot.let_go) return;
    slot.let_go = true;
    --held_;
    const auto found = held_by_address_.find(slot.address);
    if (--found->second == 0) held_by_address_.erase(found);
}

void ConnectionSlots::request_complete(int fd) {
    if (const auto found = slots_.find(fd); found != slots_.end()) found->second.requested = true;
}

void ConnectionSlots::answered(int fd, Time now) {
    if (const auto found = slots_.find(fd); found != slots_.end()) {
        found->second.requested = false;
        found->second.since = now;
    }
}

void ConnectionSlots::closed(int fd) {
    const auto found = slots_.find(fd);
    if (found == slots_.end()) return;
    let_go(found->second);
    slots_.erase(found);
}

std::vector<int> ConnectionSlots::overdue(Time now, std::chrono::nanoseconds deadline) {
    std::vector<int> due;
    for (auto& [fd, slot] : slots_) {
        if (slot.let_go || now - slot.since < deadline) continue;
        let_go(slot);
        due.push_back(fd);
    }
    return due;
}

std::size_t ConnectionSlots::held_from(const std::string& address) const {
    const auto found = held_by_address_.find(address);
    return found == held_by_address_.end() ? 0 : found->second;
}

}  // namespace vl
