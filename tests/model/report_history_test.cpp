#include "model/report_history.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <iostream>
#include <vector>

#include "model/miner_status.h"
#include "support/sanitizers.h"

namespace vl {
namespace {

// Point n: uptime n, n accepted; card k mines at n * 10 + k.
void record_numbered(ReportHistory& history, int n) {
    const ReportPoint point{1'765'900'000.0 + n, static_cast<double>(n),
                            static_cast<std::uint64_t>(n), 0};
    std::vector<CardPoint> cards(history.card_count());
    for (std::size_t k = 0; k < cards.size(); ++k) {
        cards[k] = {n * 10.0 + static_cast<double>(k), CardState::mining, std::nullopt, std::nullopt};
    }
    history.record(point, cards);
}

TEST(ReportHistory, KeepsTheNewestPointsOldestFirst) {
    struct Case {
        std::size_t capacity;
        int recorded;
        std::vector<int> kept;  // the uptimes left, oldest first
    };
    const Case cases[] = {
        {3, 0, {}},        {3, 2, {1, 2}}, {3, 3, {1, 2, 3}},         {3, 4, {2, 3, 4}},
        {3, 7, {5, 6, 7}}, {1, 5, {5}},    {HISTORY_POINTS, 400, {}},  // checked below: 41 .. 400
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.capacity << " slots, " << c.recorded << " recorded");
        ReportHistory history(2, c.capacity);
        for (int n = 1; n <= c.recorded; ++n) record_numbered(history, n);
        std::vector<int> expected = c.kept;
        if (c.capacity == HISTORY_POINTS) {
            for (int n = 41; n <= 400; ++n) expected.push_back(n);
        }
        ASSERT_EQ(history.size(), expected.size());
        EXPECT_EQ(history.capacity(), c.capacity);
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const int n = expected[i];
            EXPECT_EQ(history.point(i).uptime_seconds, n);
            EXPECT_EQ(history.point(i).accepted, static_cast<std::uint64_t>(n));
            EXPECT_EQ(history.card(i, 0).rate, n * 10.0);  // a card's figures stay with their point
            EXPECT_EQ(history.card(i, 1).rate, n * 10.0 + 1);
        }
    }
}

TEST(ReportHistory, MissingCardsAreDefaultAndExtraOnesIgnored) {
    ReportHistory history(2, 4);
    const std::vector<CardPoint> one = {{5.0, CardState::lost, 70.0, std::nullopt}};
    history.record(ReportPoint{1.0, 1.0, 0, 0}, one);
    const std::vector<CardPoint> three = {{1.0, CardState::mining, std::nullopt, std::nullopt},
                                          {2.0, CardState::paused, 90.0, std::nullopt},
                                          {3.0, CardState::mining, std::nullopt, std::nullopt}};
    history.record(ReportPoint{2.0, 2.0, 0, 0}, three);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history.card(0, 0).state, CardState::lost);
    EXPECT_EQ(history.card(0, 0).temperature_celsius, 70.0);
    EXPECT_EQ(history.card(0, 1).rate, 0.0);
    EXPECT_EQ(history.card(0, 1).state, CardState::ready);
    EXPECT_FALSE(history.card(0, 1).temperature_celsius);
    EXPECT_EQ(history.card(1, 1).state, CardState::paused);
    EXPECT_EQ(history.card(1, 1).temperature_celsius, 90.0);
}

// The memory is taken when the record is made: a day of reports costs what the first did.
// (Under AddressSanitizer malloc's own figures are not kept.)
TEST(ReportHistory, AnHourAndADayTakeTheSameMemory) {
    if (test::ADDRESS_SANITIZER) GTEST_SKIP() << "malloc's figures are AddressSanitizer's here";
    std::vector<CardPoint> cards(2);
    const std::size_t before = mallinfo2().uordblks;
    ReportHistory history(2);
    const std::size_t made = mallinfo2().uordblks;
    for (int n = 0; n < 360; ++n) history.record(ReportPoint{}, cards);
    const std::size_t hour = mallinfo2().uordblks;
    for (int n = 0; n < 360 * 23; ++n) history.record(ReportPoint{}, cards);
    const std::size_t day = mallinfo2().uordblks;
    std::cout << "history of 2 cards: " << made - before << " bytes on the heap\n";
    EXPECT_GT(made, before);
    EXPECT_EQ(hour, made);
    EXPECT_EQ(day, made);
    EXPECT_EQ(history.size(), HISTORY_POINTS);
}

// Each report becomes a point: the rates published, the cards' states and temperatures at
// that moment, and the share totals.
TEST(MinerStatus, EveryPublishedReportIsAPointOfTheHistory) {
    struct Case {
        const char* name;
        CardReadings readings;
        std::optional<double> temperature;
    };
    const Case cases[] = {
        {"edge and junction: the edge", {64.0, 78.0, 180.0, 50.0, 1500}, 64.0},
        {"junction only", {std::nullopt, 81.0, std::nullopt, std::nullopt, std::nullopt}, 81.0},
        {"power only",
         {std::nullopt, std::nullopt, 120.0, std::nullopt, std::nullopt},
         std::nullopt},
        {"no sensors", {}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MinerStatus status("w", "d", {"a (Vulkan)", "b (Vulkan)"});
        EXPECT_EQ(status.history().size(), 0u);
        status.card(0).state = CardState::mining;
        status.card(1).state = CardState::lost;
        status.accepted = 12;
        status.rejected = 3;
        status.publish_readings({c.readings, {}});
        RateSnapshot rates;
        rates.cards = {{2.5e7, 2.4e7, 2.3e7}, {1.0e6, 0.0, 0.0}};
        status.publish_rates(rates);
        const ReportHistory history = status.history();
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(history.point(0).accepted, 12u);
        EXPECT_EQ(history.point(0).rejected, 3u);
        EXPECT_GT(history.point(0).unix_seconds, 1.6e9);
        EXPECT_GE(history.point(0).uptime_seconds, 0.0);
        EXPECT_EQ(history.card(0, 0).rate, 2.5e7);  // the interval's rate
        EXPECT_EQ(history.card(0, 0).state, CardState::mining);
        EXPECT_EQ(history.card(0, 0).temperature_celsius, c.temperature);
        EXPECT_EQ(history.card(0, 1).rate, 1.0e6);
        EXPECT_EQ(history.card(0, 1).state, CardState::lost);
        EXPECT_FALSE(history.card(0, 1).temperature_celsius);
        status.publish_rates(rates);
        EXPECT_EQ(status.history().size(), 2u);
        EXPECT_EQ(status.snapshot().cards[0].rates.last_10s, 2.5e7);  // the rates as before
    }
}

}  // namespace
}  // namespace vl
