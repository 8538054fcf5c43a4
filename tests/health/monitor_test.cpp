#include "health/monitor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "health/sysfs_fixture.h"

namespace vl::health {
namespace {

using namespace std::chrono_literals;
using Events = std::vector<std::string>;

const std::string HOT = "0000:03:00.0";
const std::string COOL = "0000:04:00.0";

class Monitor : public ::testing::Test {
  protected:
    void SetUp() override {
        sysfs_.amdgpu(HOT);
        sysfs_.amdgpu(COOL);
    }
    HealthMonitor make(std::optional<unsigned> limit) {
        // Card 2 is a card without an address (a software card).
        return HealthMonitor(CardSensors({HOT, COOL, std::nullopt}, {sysfs_.root(), "/none"}),
                             limit);
    }
    void temperature(int celsius) {
        sysfs_.write(HOT, "temp1_input", std::to_string(celsius * 1000));
    }

    test::SysfsFixture sysfs_;
};

TEST_F(Monitor, TheLimitPausesAndResumesTheHotCardOnly) {
    HealthMonitor monitor = make(90);
    EXPECT_EQ(monitor.look().events, Events{});
    temperature(91);
    const HealthLook hot = monitor.look();
    EXPECT_EQ(hot.events, Events{"[gpu0] paused: 91 C >= limit 90 C"});
    EXPECT_TRUE(monitor.paused(0));
    EXPECT_FALSE(monitor.paused(1));
    EXPECT_FALSE(monitor.paused(2));
    EXPECT_EQ(hot.readings[0].edge_celsius, 91.0);

    std::filesystem::remove(sysfs_.hwmon(HOT) / "temp1_input");
    EXPECT_EQ(monitor.look().events, Events{"[gpu0] temperature reading lost, staying paused"});
    EXPECT_EQ(monitor.look().events, Events{});
    EXPECT_TRUE(monitor.paused(0));

    temperature(86);
    EXPECT_EQ(monitor.look().events, Events{});
    EXPECT_TRUE(monitor.paused(0));
    temperature(85);
    EXPECT_EQ(monitor.look().events, Events{"[gpu0] resumed: 85 C"});
    EXPECT_FALSE(monitor.paused(0));
}

TEST_F(Monitor, AMiningCardWhoseReadingComesAndGoesIsToldOfEachTime) {
    sysfs_.write(COOL, "temp1_input", "N/A");  // no figure at the first look
    HealthMonitor monitor = make(90);
    const HealthLook first = monitor.look();
    EXPECT_EQ(first.events, Events{});  // start-up says the limit does not apply to gpu1
    EXPECT_FALSE(first.readings[1].edge_celsius);
    sysfs_.write(COOL, "temp1_input", "70000");
    EXPECT_EQ(
        monitor.look().events,
        Events{"[gpu1] temperature reading found: --temp-limit 90 C applies to this card now"});

    std::filesystem::remove(sysfs_.hwmon(HOT) / "temp1_input");
    EXPECT_EQ(
        monitor.look().events,
        Events{"[gpu0] temperature reading lost: --temp-limit 90 C no longer guards this card"});
    EXPECT_EQ(monitor.look().events, Events{});  // said once
    EXPECT_FALSE(monitor.paused(0));
    temperature(92);
    EXPECT_EQ(
        monitor.look().events,
        (Events{"[gpu0] temperature reading found: --temp-limit 90 C applies to this card now",
                "[gpu0] paused: 92 C >= limit 90 C"}));
    EXPECT_TRUE(monitor.paused(0));
}

TEST_F(Monitor, WithoutALimitNothingIsSaid) {
    HealthMonitor monitor = make(std::nullopt);
    EXPECT_EQ(monitor.look().events, Events{});
    std::filesystem::remove(sysfs_.hwmon(HOT) / "temp1_input");
    EXPECT_EQ(monitor.look().events, Events{});
}

TEST_F(Monitor, WithoutALimitNothingPauses) {
    HealthMonitor monitor = make(std::nullopt);
    temperature(120);
    const HealthLook look = monitor.look();
    EXPECT_EQ(look.events, Events{});
    EXPECT_FALSE(monitor.paused(0));
    EXPECT_EQ(look.readings[0].edge_celsius, 120.0);
}

TEST_F(Monitor, ALookHoldsEveryCardsReadingsAndNothingForCardsWithoutSensors) {
    HealthMonitor monitor = make(90);
    const auto latest = monitor.look().readings;
    EXPECT_EQ(latest.size(), 3u);
    EXPECT_EQ(latest[0].junction_celsius, 78.0);
    EXPECT_EQ(latest[1].power_watts, 182.0);
    EXPECT_FALSE(latest[2].any());
}

TEST(PauseGate, HoldsAWaitingThreadUntilResumed) {
    PauseGate gate;
    gate.wait_while_paused();  // open: returns at once
    gate.pause();
    std::atomic<bool> passed{false};
    std::thread waiter([&] {
        gate.wait_while_paused();
        passed = true;
    });
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(passed.load());
    gate.resume();
    waiter.join();
    EXPECT_TRUE(passed.load());
}

}  // namespace
}  // namespace vl::health
