#include "health/nvml.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include "health/nvml_stand_in.h"

namespace vl::health {
namespace {

// The stand-in library's state: the same library object that Nvml::open loads.
class NvmlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        handle_ = ::dlopen(VL_NVML_STAND_IN, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << ::dlerror();
        auto get = reinterpret_cast<NvmlStandIn* (*)()>(::dlsym(handle_, "vl_nvml_stand_in"));
        ASSERT_NE(get, nullptr);
        stand_in_ = get();
        *stand_in_ = NvmlStandIn{};
        stand_in_->temperature = 71;
        stand_in_->power_milliwatts = 215'250;
        stand_in_->fan_percent = 62;
    }
    void TearDown() override {
        if (handle_ != nullptr) ::dlclose(handle_);
    }

    void* handle_ = nullptr;
    NvmlStandIn* stand_in_ = nullptr;
};

TEST_F(NvmlTest, ReadsTemperaturePowerAndFanOfTheCardAtItsBusId) {
    {
        const auto nvml = Nvml::open(VL_NVML_STAND_IN);
        ASSERT_NE(nvml, nullptr);
        EXPECT_EQ(stand_in_->init_calls, 1);
        EXPECT_EQ(nvml->device_at("0000:02:00.0"), nullptr);
        void* device = nvml->device_at("0000:01:00.0");
        ASSERT_NE(device, nullptr);

        const CardReadings r = nvml->read(device);
        EXPECT_EQ(stand_in_->temperature_sensor, 0);  // NVML_TEMPERATURE_GPU
        EXPECT_EQ(r.edge_celsius, 71.0);
        EXPECT_FALSE(r.junction_celsius);
        EXPECT_EQ(r.power_watts, 215.25);
        EXPECT_EQ(r.fan_percent, 62.0);
        EXPECT_FALSE(r.fan_rpm);
    }
    EXPECT_EQ(stand_in_->shutdown_calls, 1);
}

TEST_F(NvmlTest, ACallThatFailsLeavesItsFigureOut) {
    const auto nvml = Nvml::open(VL_NVML_STAND_IN);
    ASSERT_NE(nvml, nullptr);
    void* device = nvml->device_at("0000:01:00.0");
    stand_in_->fan_result = 3;  // NVML_ERROR_NOT_SUPPORTED: a card without a fan
    CardReadings r = nvml->read(device);
    EXPECT_FALSE(r.fan_percent);
    EXPECT_EQ(r.edge_celsius, 71.0);

    stand_in_->temperature_result = 15;  // NVML_ERROR_GPU_IS_LOST
    stand_in_->power_result = 15;
    r = nvml->read(device);
    EXPECT_FALSE(r.any());
}

TEST_F(NvmlTest, ALibraryThatDoesNotStartGivesNoNvml) {
    stand_in_->init_result = 9;  // NVML_ERROR_DRIVER_NOT_LOADED
    EXPECT_EQ(Nvml::open(VL_NVML_STAND_IN), nullptr);
    EXPECT_EQ(stand_in_->shutdown_calls, 0);  // nothing to shut down
}

TEST(Nvml, AMissingLibraryGivesNoNvml) {
    EXPECT_EQ(Nvml::open("/nonexistent/libnvidia-ml.so.1"), nullptr);
    EXPECT_EQ(Nvml::open("libvl-no-such-library.so.1"), nullptr);
}

TEST(Nvml, ALibraryWithoutTheCallsGivesNoNvml) {
    // The C library is loaded in every process and exports none of them.
    EXPECT_EQ(Nvml::open("libc.so.6"), nullptr);
}

}  // namespace
}  // namespace vl::health
