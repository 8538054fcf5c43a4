#include "health/temp_limit.h"

#include <gtest/gtest.h>

#include <vector>

namespace vl::health {
namespace {

// A card's temperatures, one look after another, against a limit of 90: what each look logs.
std::vector<std::string> run(const std::vector<std::optional<double>>& looks,
                             TempLimitState* final_state = nullptr) {
    TempLimitState state;
    std::vector<std::string> log;
    for (const auto& celsius : looks) {
        const TempLimitStep step = apply_temp_limit(state, celsius, 90);
        state = step.state;
        log.push_back(step.message.value_or(""));
    }
    if (final_state != nullptr) *final_state = state;
    return log;
}

TEST(TempLimit, PausesAtTheLimitAndResumesFiveBelow) {
    TempLimitState state;
    EXPECT_EQ(run({80.0, 89.0, 91.0, 92.0, 88.0, 86.0, 85.0, 89.0, 90.0}, &state),
              (std::vector<std::string>{"", "", "paused: 91 C >= limit 90 C", "", "", "",
                                        "resumed: 85 C", "", "paused: 90 C >= limit 90 C"}));
    EXPECT_TRUE(state.paused);
}

TEST(TempLimit, ComparesTheTemperatureAsShown) {
    // Whole degrees, ties to even, as the console shows them: 89.5 shows (and counts) as 90.
    EXPECT_EQ(run({89.4, 89.5}), (std::vector<std::string>{"", "paused: 90 C >= limit 90 C"}));
    EXPECT_EQ(run({88.5, 89.49}), (std::vector<std::string>{"", ""}));
    EXPECT_EQ(run({95.0, 85.6, 85.4}),
              (std::vector<std::string>{"paused: 95 C >= limit 90 C", "", "resumed: 85 C"}));
}

TEST(TempLimit, AReadingLostWhilePausedKeepsTheCardPausedAndIsSaidOnce) {
    TempLimitState state;
    EXPECT_EQ(run({91.0, std::nullopt, std::nullopt, 89.0, std::nullopt, 84.0}, &state),
              (std::vector<std::string>{
                  "paused: 91 C >= limit 90 C", "temperature reading lost, staying paused", "", "",
                  "temperature reading lost, staying paused", "resumed: 84 C"}));
    EXPECT_FALSE(state.paused);
}

TEST(TempLimit, AReadingLostWhileMiningChangesNothing) {
    TempLimitState state;
    EXPECT_EQ(run({70.0, std::nullopt, std::nullopt}, &state),
              (std::vector<std::string>{"", "", ""}));
    EXPECT_FALSE(state.paused);
}

}  // namespace
}  // namespace vl::health
