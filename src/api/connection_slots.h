#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace vl {

// The status endpoint's connections as far as its capacity goes: which it holds, from which
// address, since when each has waited for its request, and which to let go. It decides; the
// server closes. Connections are named by their descriptors, each one held from its admission
// until it is closed.
//
// A full endpoint makes room for a newcomer by letting go of the connection that has waited
// longest without a complete request: a slow client's connections then hold the endpoint only
// until newer ones come, and an honest request, which comes whole at once, is answered before
// it is the oldest. Connections admitted in one round (the same `now`) are never let go in that
// round, so that each has had one turn of the server to send its request. A connection whose
// request is complete is never let go: the answer is on its way. An address at its share is
// refused without letting another go.
class ConnectionSlots {
  public:
    // A steady time of the status's clock (Clock::steady).
    using Time = std::chrono::nanoseconds;

    ConnectionSlots(unsigned capacity, unsigned per_address)
        : capacity_(capacity), per_address_(per_address) {}

    struct Admission {
        bool admitted = false;
        std::optional<int> evicted;  // a connection let go to make room: close it
    };
    // A new connection from `address` (its numeric form), at the start of the round `now`.
    Admission admit(int fd, const std::string& address, Time now);

    // Its request is complete: it is being answered.
    void request_complete(int fd);
    // Its answer went out: a next request on it waits from `now`.
    void answered(int fd, Time now);
    // It is closed (by whichever side): its place goes.
    void closed(int fd);
    // The connections not answered `deadline` after they began waiting (a request that never
    // ends, or an answer its client does not read): each is let go once (its place is free from
    // here), and returned to be closed.
    std::vector<int> overdue(Time now, std::chrono::nanoseconds deadline);

    // The connections held (admitted, not let go, not closed), in all and from one address.
    std::size_t held() const { return held_; }
    std::size_t held_from(const std::string& address) const;

  private:
    struct Slot {
        std::string address;
        Time since{0};            // admitted, or its previous request answered
        std::uint64_t order = 0;  // of admission: the older of two that began waiting together
        bool requested = false;   // its request is complete
        bool let_go = false;      // closed by this side, until the close is seen
    };
    std::optional<int> longest_waiting(Time now) const;
    void let_go(Slot& slot);

    const unsigned capacity_;
    const unsigned per_address_;
    std::unordered_map<int, Slot> slots_;  // every connection until it is closed
    std::unordered_map<std::string, unsigned> held_by_address_;
    std::size_t held_ = 0;
    std::uint64_t admitted_ = 0;
};

}  // namespace vl
