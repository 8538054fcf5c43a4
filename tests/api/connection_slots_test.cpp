// Which connections the status endpoint holds, and which it lets go: a full endpoint makes room
// for a newcomer by letting go of the connection that has waited longest without a complete
// request, never one being answered nor one admitted in the same round; an address at its share
// is refused; requests past their deadline are cut once each.
#include "api/connection_slots.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vl {
namespace {

using namespace std::chrono_literals;
using Time = ConnectionSlots::Time;

const Time T0{1'000'000'000};

// What one admission should give: refused, admitted, or admitted in place of a connection.
struct Expected {
    bool admitted;
    std::optional<int> evicted;
};

void expect_admission(ConnectionSlots& slots, int fd, const std::string& address, Time now,
                      Expected expected) {
    SCOPED_TRACE("connection " + std::to_string(fd) + " from " + address);
    const auto admission = slots.admit(fd, address, now);
    EXPECT_EQ(admission.admitted, expected.admitted);
    EXPECT_EQ(admission.evicted, expected.evicted);
}

TEST(ConnectionSlots, AFullEndpointLetsTheLongestWaitingGoForANewcomer) {
    ConnectionSlots slots(3, 3);
    expect_admission(slots, 10, "127.0.0.2", T0, {true, std::nullopt});
    expect_admission(slots, 11, "127.0.0.3", T0 + 1s, {true, std::nullopt});
    // Two admitted in one round: the first admitted is the older.
    expect_admission(slots, 12, "127.0.0.2", T0 + 1s, {true, std::nullopt});
    EXPECT_EQ(slots.held(), 3u);
    expect_admission(slots, 13, "127.0.0.4", T0 + 2s, {true, 10});
    expect_admission(slots, 14, "127.0.0.4", T0 + 3s, {true, 11});
    expect_admission(slots, 15, "127.0.0.5", T0 + 4s, {true, 12});
    EXPECT_EQ(slots.held(), 3u);
    EXPECT_EQ(slots.held_from("127.0.0.2"), 0u);
    // A connection let go holds no place while it is being closed, and its close changes nothing.
    slots.closed(10);
    EXPECT_EQ(slots.held(), 3u);
    // A connection answered and kept waits again from its answer.
    slots.request_complete(13);
    slots.answered(13, T0 + 5s);
    expect_admission(slots, 16, "127.0.0.6", T0 + 6s, {true, 14});
    expect_admission(slots, 17, "127.0.0.6", T0 + 7s, {true, 15});
    expect_admission(slots, 18, "127.0.0.6", T0 + 8s, {true, 13});
}

TEST(ConnectionSlots, NeitherOneBeingAnsweredNorOneOfTheSameRoundIsLetGo) {
    ConnectionSlots slots(2, 2);
    expect_admission(slots, 10, "127.0.0.2", T0, {true, std::nullopt});
    expect_admission(slots, 11, "127.0.0.3", T0 + 1s, {true, std::nullopt});
    slots.request_complete(10);
    expect_admission(slots, 12, "127.0.0.4", T0 + 2s, {true, 11});
    // 10 is being answered and 12 came in this round: the newcomer is refused.
    expect_admission(slots, 13, "127.0.0.5", T0 + 2s, {false, std::nullopt});
    // In the next round 12 has had its turn.
    expect_admission(slots, 13, "127.0.0.5", T0 + 3s, {true, 12});
    slots.request_complete(13);
    expect_admission(slots, 14, "127.0.0.6", T0 + 4s, {false, std::nullopt});
    // The answer went out and the connection closed: its place is free.
    slots.closed(10);
    expect_admission(slots, 14, "127.0.0.6", T0 + 4s, {true, std::nullopt});
    EXPECT_EQ(slots.held(), 2u);
}

TEST(ConnectionSlots, AnAddressAtItsShareIsRefusedWithoutLettingAnotherGo) {
    ConnectionSlots slots(4, 2);
    expect_admission(slots, 10, "127.0.0.2", T0, {true, std::nullopt});
    expect_admission(slots, 11, "127.0.0.2", T0 + 1s, {true, std::nullopt});
    expect_admission(slots, 12, "127.0.0.2", T0 + 2s, {false, std::nullopt});
    expect_admission(slots, 13, "::1", T0 + 2s, {true, std::nullopt});
    expect_admission(slots, 14, "127.0.0.3", T0 + 3s, {true, std::nullopt});
    // Full, and the address of the oldest at its share: refused, and nobody let go.
    expect_admission(slots, 15, "127.0.0.2", T0 + 4s, {false, std::nullopt});
    EXPECT_EQ(slots.held_from("127.0.0.2"), 2u);
    // Another address takes the oldest's place, and the address has room again.
    expect_admission(slots, 16, "127.0.0.4", T0 + 5s, {true, 10});
    EXPECT_EQ(slots.held_from("127.0.0.2"), 1u);
    expect_admission(slots, 17, "127.0.0.2", T0 + 6s, {true, 11});
    EXPECT_EQ(slots.held_from("127.0.0.2"), 1u);
    EXPECT_EQ(slots.held(), 4u);
}

TEST(ConnectionSlots, RequestsPastTheirDeadlineAreCutOnceEach) {
    ConnectionSlots slots(4, 4);
    expect_admission(slots, 10, "127.0.0.2", T0, {true, std::nullopt});
    expect_admission(slots, 11, "127.0.0.2", T0 + 1s, {true, std::nullopt});
    expect_admission(slots, 12, "127.0.0.3", T0 + 1s, {true, std::nullopt});
    // 12 answered at 1.5 s waits for its next request from there.
    slots.request_complete(12);
    slots.answered(12, T0 + 1500ms);
    EXPECT_TRUE(slots.overdue(T0 + 1999ms, 2s).empty());
    EXPECT_EQ(slots.overdue(T0 + 2s, 2s), std::vector<int>{10});
    EXPECT_EQ(slots.held(), 2u);
    EXPECT_TRUE(slots.overdue(T0 + 2500ms, 2s).empty());  // 10 is cut already
    // An answer its client does not read is cut too.
    slots.request_complete(11);
    auto due = slots.overdue(T0 + 3500ms, 2s);
    std::sort(due.begin(), due.end());
    EXPECT_EQ(due, (std::vector<int>{11, 12}));
    EXPECT_EQ(slots.held(), 0u);
    EXPECT_EQ(slots.held_from("127.0.0.2"), 0u);
}

}  // namespace
}  // namespace vl
