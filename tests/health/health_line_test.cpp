#include "health/health_line.h"

#include <gtest/gtest.h>

namespace vl::health {
namespace {

TEST(HealthLine, ShowsTheFiguresTheCardOffers) {
    struct Case {
        const char* name;
        CardReadings readings;
        double hashes_per_second;
        const char* line;
    };
    const Case cases[] = {
        {"everything",
         {64.0, 78.0, 182.0, 55.0, 1850},
         6.8068e9,
         "[gpu0] 64 C (hotspot 78 C), 182 W, fan 55% (1,850 RPM), 37.4 MH/J"},
        {"no junction",
         {64.0, {}, 182.0, 55.0, 1850},
         6.8068e9,
         "[gpu0] 64 C, 182 W, fan 55% (1,850 RPM), 37.4 MH/J"},
        {"junction only", {{}, 90.4, {}, {}, {}}, 1e6, "[gpu0] hotspot 90 C"},
        {"no fan", {45.0, {}, 30.0, {}, {}}, 600e6, "[gpu0] 45 C, 30 W, 20.0 MH/J"},
        {"duty only", {71.0, {}, 215.25, 62.0, {}}, 0.0, "[gpu0] 71 C, 215 W, fan 62%, 0.0 MH/J"},
        {"speed only", {71.0, {}, {}, {}, 12345}, 1e9, "[gpu0] 71 C, fan 12,345 RPM"},
        {"no power: no efficiency",
         {63.5, 64.5, {}, 54.9, 999},
         1e9,
         "[gpu0] 64 C (hotspot 64 C), fan 55% (999 RPM)"},
        {"zero power: no efficiency", {50.0, {}, 0.0, {}, {}}, 1e9, "[gpu0] 50 C, 0 W"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(format_health_line(0, c.readings, c.hashes_per_second), c.line) << c.name;
    }
}

TEST(HealthLine, NothingForACardWithoutReadings) {
    EXPECT_FALSE(format_health_line(3, CardReadings{}, 1e9));
    EXPECT_EQ(format_health_line(3, CardReadings{{}, {}, {}, {}, 0}, 1e9), "[gpu3] fan 0 RPM");
}

TEST(HealthLine, OneLinePerCardWithReadingsInCardOrder) {
    const std::vector<CardReadings> readings = {
        {70.0, {}, 100.0, {}, {}}, {}, {{}, {}, 200.0, {}, {}}};
    EXPECT_EQ(
        format_health_lines(readings, {5e9, 7e9, 3e9}),
        (std::vector<std::string>{"[gpu0] 70 C, 100 W, 50.0 MH/J", "[gpu2] 200 W, 15.0 MH/J"}));
    EXPECT_EQ(format_health_lines({{}, {}}, {1e9, 1e9}), std::vector<std::string>{});
}

}  // namespace
}  // namespace vl::health
