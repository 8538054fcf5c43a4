#include "health/sensors.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "health/nvml_stand_in.h"
#include "health/sysfs_fixture.h"

namespace vl::health {
namespace {

NvmlStandIn& stand_in(void* handle) {
    auto get = reinterpret_cast<NvmlStandIn* (*)()>(::dlsym(handle, "vl_nvml_stand_in"));
    return *get();
}

TEST(CardSensors, EachCardGetsTheSourceItHasAndCardsWithoutAreNeverLookedAtAgain) {
    void* handle = ::dlopen(VL_NVML_STAND_IN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << ::dlerror();
    NvmlStandIn& nvml = stand_in(handle);
    nvml = NvmlStandIn{};
    nvml.temperature = 66;
    nvml.power_milliwatts = 250'000;

    test::SysfsFixture sysfs;
    sysfs.amdgpu("0000:03:00.0");
    {
        // amdgpu, NVIDIA, an address that neither knows, no address (lavapipe).
        const CardSensors sensors({"0000:03:00.0", "0000:01:00.0", "0000:09:00.0", std::nullopt},
                                  {sysfs.root(), VL_NVML_STAND_IN});
        EXPECT_EQ(sensors.card_count(), 4u);
        EXPECT_TRUE(sensors.has_sensors(0));
        EXPECT_TRUE(sensors.has_sensors(1));
        EXPECT_FALSE(sensors.has_sensors(2));
        EXPECT_FALSE(sensors.has_sensors(3));
        EXPECT_EQ(nvml.init_calls, 1);
        EXPECT_EQ(nvml.handle_calls, 2);

        // Sensors that appear later for the card that had none are not looked for.
        sysfs.amdgpu("0000:09:00.0");
        for (int look = 0; look < 3; ++look) {
            const auto readings = sensors.read();
            ASSERT_EQ(readings.size(), 4u);
            EXPECT_EQ(readings[0].junction_celsius, 78.0);
            EXPECT_EQ(readings[1].edge_celsius, 66.0);
            EXPECT_EQ(readings[1].power_watts, 250.0);
            EXPECT_FALSE(readings[2].any());
            EXPECT_FALSE(readings[3].any());
        }
        EXPECT_EQ(nvml.handle_calls, 2);  // found once, read through the handle since
    }
    EXPECT_EQ(nvml.shutdown_calls, 1);
    ::dlclose(handle);
}

TEST(CardSensors, TheLimitWatchesTheMainSensorOrElseTheJunction) {
    test::SysfsFixture sysfs;
    sysfs.amdgpu("0000:03:00.0");
    sysfs.write("0000:04:00.0", "temp2_input", "81000");
    sysfs.write("0000:04:00.0", "temp2_label", "junction");
    const CardSensors sensors({"0000:03:00.0", "0000:04:00.0"}, {sysfs.root(), "/none"});
    const CardReadings both{64.0, 78.0, {}, {}, {}};
    const CardReadings junction_only{{}, 78.0, {}, {}, {}};
    EXPECT_EQ(sensors.limit_celsius(0, both), 64.0);
    EXPECT_EQ(sensors.limit_celsius(0, junction_only), std::nullopt);  // main reading failed
    EXPECT_EQ(sensors.limit_celsius(1, junction_only), 78.0);
}

TEST(CardSensors, NoAddressesOpenNothing) {
    const CardSensors sensors({std::nullopt, std::nullopt}, {"/nonexistent", "/nonexistent.so"});
    EXPECT_FALSE(sensors.any_sensors());
    EXPECT_FALSE(sensors.read()[1].any());
}

TEST(CardSensors, HwmonCardsNeedNoNvml) {
    void* handle = ::dlopen(VL_NVML_STAND_IN, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr);
    NvmlStandIn& nvml = stand_in(handle);
    nvml = NvmlStandIn{};
    test::SysfsFixture sysfs;
    sysfs.amdgpu("0000:03:00.0");
    const CardSensors sensors({"0000:03:00.0"}, {sysfs.root(), VL_NVML_STAND_IN});
    EXPECT_TRUE(sensors.any_sensors());
    EXPECT_EQ(nvml.init_calls, 0);
    ::dlclose(handle);
}

}  // namespace
}  // namespace vl::health
