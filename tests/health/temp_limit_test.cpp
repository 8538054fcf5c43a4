#include "health/temp_limit.h"

#include <gtest/gtest.h>

#include <vector>

namespace vl::health {
namespace {

// A card's temperatures, one look after another, against a limit of 90: what each look logs
// (two lines of one look joined by " / ").
std::vector<std::string> run(const std::vector<std::optional<double>>& looks,
                             TempLimitState* final_state = nullptr) {
    TempLimitState state;
    std::vector<std::string> log;
    for (const auto& celsius : looks) {
        const TempLimitStep step = apply_temp_limit(state, celsius, 90);
        state = step.state;
        std::string said;
        for (const std::string& message : step.messages) {
            said += (said.empty() ? "" : " / ") + message;
        }
        log.push_back(said);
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

const std::string LOST = "temperature reading lost: --temp-limit 90 C no longer guards this card";
const std::string FOUND = "temperature reading found: --temp-limit 90 C applies to this card now";

TEST(TempLimit, AReadingLostWhileMiningIsSaidOnceAndSoIsItsReturn) {
    TempLimitState state;
    EXPECT_EQ(run({70.0, std::nullopt, std::nullopt, 72.0, std::nullopt, 95.0}, &state),
              (std::vector<std::string>{"", LOST, "", FOUND, LOST,
                                        FOUND + " / paused: 95 C >= limit 90 C"}));
    EXPECT_TRUE(state.paused);
}

TEST(TempLimit, ACardWithoutAReadingAtFirstIsGuardedOnceOneComes) {
    // The first look says nothing (start-up says that the limit does not apply).
    EXPECT_EQ(run({std::nullopt, std::nullopt, 80.0, 81.0}),
              (std::vector<std::string>{"", "", FOUND, ""}));
    EXPECT_EQ(run({std::nullopt, 93.0}),
              (std::vector<std::string>{"", FOUND + " / paused: 93 C >= limit 90 C"}));
    EXPECT_EQ(run({93.0}), (std::vector<std::string>{"paused: 93 C >= limit 90 C"}));
}

TEST(TempLimit, APausedCardStaysGuardedWhenItsReadingComesBack) {
    // Paused all along: no "found", the limit never let go of it.
    EXPECT_EQ(run({95.0, std::nullopt, 92.0, 85.0}),
              (std::vector<std::string>{"paused: 95 C >= limit 90 C",
                                        "temperature reading lost, staying paused", "",
                                        "resumed: 85 C"}));
}

TEST(TempLimit, TheStartUpLine) {
    EXPECT_EQ(limit_does_not_apply(90),
              "no temperature reading: --temp-limit 90 C does not apply to this card");
}

}  // namespace
}  // namespace vl::health
