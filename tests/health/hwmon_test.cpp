#include "health/hwmon.h"

#include <gtest/gtest.h>

#include <vector>

#include "health/sysfs_fixture.h"

namespace vl::health {
namespace {

const std::string CARD = "0000:03:00.0";

CardReadings read_card(const test::SysfsFixture& sysfs, const std::string& address = CARD) {
    const auto files = find_hwmon_files(sysfs.root(), address);
    EXPECT_TRUE(files.has_value()) << address;
    return files ? read_hwmon(*files) : CardReadings{};
}

TEST(Hwmon, AmdgpuCardWithJunctionSensor) {
    test::SysfsFixture sysfs;
    sysfs.amdgpu(CARD);
    const CardReadings r = read_card(sysfs);
    EXPECT_EQ(r.edge_celsius, 64.0);
    EXPECT_EQ(r.junction_celsius, 78.0);  // temp2 by its label, not temp3 (mem)
    EXPECT_EQ(r.power_watts, 182.0);
    EXPECT_EQ(r.fan_rpm, 1850u);
    ASSERT_TRUE(r.fan_percent);
    EXPECT_NEAR(*r.fan_percent, 140.0 * 100.0 / 255.0, 1e-9);
}

TEST(Hwmon, AmdgpuCardWithoutJunctionSensor) {
    test::SysfsFixture sysfs;
    sysfs.amdgpu(CARD, false);
    const CardReadings r = read_card(sysfs);
    EXPECT_EQ(r.edge_celsius, 64.0);
    EXPECT_FALSE(r.junction_celsius);
    EXPECT_EQ(r.power_watts, 182.0);
}

TEST(Hwmon, JunctionFoundByItsLabelWhereverItStands) {
    test::SysfsFixture sysfs;
    sysfs.write(CARD, "temp1_input", "51500");
    sysfs.write(CARD, "temp4_input", "88250");
    sysfs.write(CARD, "temp4_label", "GPU Hotspot");
    sysfs.write(CARD, "temp2_input", "40000");  // no label: not the junction
    const CardReadings r = read_card(sysfs);
    EXPECT_EQ(r.edge_celsius, 51.5);
    EXPECT_EQ(r.junction_celsius, 88.25);
}

TEST(Hwmon, PowerInputWhenThereIsNoAverage) {
    test::SysfsFixture sysfs;
    sysfs.write(CARD, "temp1_input", "60000");
    sysfs.write(CARD, "power1_input", "95500000");
    EXPECT_EQ(read_card(sysfs).power_watts, 95.5);

    sysfs.write(CARD, "power1_average", "90000000");  // preferred where both exist
    EXPECT_EQ(read_card(sysfs).power_watts, 90.0);
}

TEST(Hwmon, CardWithoutFan) {
    // A passively cooled card: temperature and power only.
    test::SysfsFixture sysfs;
    sysfs.write(CARD, "temp1_input", "45000");
    sysfs.write(CARD, "power1_average", "30000000");
    const CardReadings r = read_card(sysfs);
    EXPECT_EQ(r.edge_celsius, 45.0);
    EXPECT_FALSE(r.fan_rpm);
    EXPECT_FALSE(r.fan_percent);
}

TEST(Hwmon, DutyWithoutItsMaximumUsesTheHwmonRange) {
    test::SysfsFixture sysfs;
    sysfs.write(CARD, "pwm1", "255");
    EXPECT_EQ(read_card(sysfs).fan_percent, 100.0);
    sysfs.write(CARD, "pwm1_max", "0");  // a maximum of 0 gives no percentage
    EXPECT_FALSE(read_card(sysfs).fan_percent);
}

TEST(Hwmon, BadFilesLeaveOnlyTheirFigureOut) {
    struct Case {
        const char* name;
        const char* file;
        const char* text;  // nullptr: the attribute is a folder, which no read can take
    };
    const Case cases[] = {
        {"garbage", "temp1_input", "sixty-four"},
        {"number then garbage", "temp1_input", "64000x"},
        {"empty", "temp1_input", ""},
        {"too large", "temp1_input", "99999999999999999999"},
        {"unreadable", "temp1_input", nullptr},
        {"negative power", "power1_average", "-5"},
        {"duty above its maximum", "pwm1", "300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::SysfsFixture sysfs;
        sysfs.amdgpu(CARD);
        const auto path = sysfs.hwmon(CARD) / c.file;
        std::filesystem::remove(path);
        if (c.text == nullptr) {
            std::filesystem::create_directory(path);
        } else {
            sysfs.write(CARD, c.file, c.text);
        }
        const CardReadings r = read_card(sysfs);
        const std::string file = c.file;
        EXPECT_EQ(r.edge_celsius.has_value(), file != "temp1_input");
        EXPECT_EQ(r.power_watts.has_value(), file != "power1_average");
        EXPECT_EQ(r.fan_percent.has_value(), file != "pwm1");
        EXPECT_EQ(r.junction_celsius, 78.0);
        EXPECT_EQ(r.fan_rpm, 1850u);
    }
}

TEST(Hwmon, AFileThatGoesAwayLaterLeavesItsFigureOut) {
    test::SysfsFixture sysfs;
    sysfs.amdgpu(CARD);
    const auto files = find_hwmon_files(sysfs.root(), CARD);
    ASSERT_TRUE(files);
    std::filesystem::remove(sysfs.hwmon(CARD) / "temp1_input");
    const CardReadings r = read_hwmon(*files);
    EXPECT_FALSE(r.edge_celsius);
    EXPECT_EQ(r.junction_celsius, 78.0);
}

TEST(Hwmon, NoSensorsMeansNoFiles) {
    test::SysfsFixture sysfs;
    EXPECT_FALSE(find_hwmon_files(sysfs.root(), CARD));  // no such device
    sysfs.write(CARD, "name", "nvme");                   // a hwmon device with nothing we read
    EXPECT_FALSE(find_hwmon_files(sysfs.root(), CARD));
}

TEST(Hwmon, TheFirstHwmonDeviceWithSensorsIsTheOne) {
    test::SysfsFixture sysfs;
    sysfs.write(CARD, "name", "empty", 2);
    sysfs.write(CARD, "temp1_input", "70000", 5);
    sysfs.write(CARD, "temp1_input", "71000", 7);
    EXPECT_EQ(read_card(sysfs).edge_celsius, 70.0);
}

TEST(Hwmon, DevicesAreTakenInTheOrderOfTheirNumbers) {
    // As text hwmon10 comes before hwmon2 (and hwmon100 before hwmon11): the lowest number
    // is the one, however many devices the machine has.
    const struct {
        std::vector<int> numbers;  // each device's temperature is 60 + its number
        double expected;
    } cases[] = {
        {{2, 10}, 62.0},      {{10, 2}, 62.0}, {{11, 100, 9}, 69.0},
        {{3, 30, 300}, 63.0}, {{0, 1}, 60.0},
    };
    for (const auto& c : cases) {
        test::SysfsFixture sysfs;
        for (const int n : c.numbers) {
            sysfs.write(CARD, "temp1_input", std::to_string((60 + n) * 1000), n);
        }
        EXPECT_EQ(read_card(sysfs).edge_celsius, c.expected) << ::testing::PrintToString(c.numbers);
    }
}

TEST(Hwmon, AddressesThatAreNotPciAddressesNeverBecomePaths) {
    test::SysfsFixture sysfs;
    sysfs.amdgpu(CARD);
    for (const char* address : {"", "0000:03:00", "0000:03:00.8", "../../../0000:03:00.0",
                                "0000:03:00.0/..", "0000:3:00.0", "00:03:00.0", "0000:03:0g.0"}) {
        EXPECT_FALSE(is_pci_address(address)) << address;
        EXPECT_FALSE(find_hwmon_files(sysfs.root(), address)) << address;
    }
    for (const char* address : {"0000:03:00.0", "0000:c1:1f.7", "10000:00:02.0"}) {
        EXPECT_TRUE(is_pci_address(address)) << address;
    }
}

TEST(Hwmon, SysfsIntegers) {
    EXPECT_EQ(parse_sysfs_integer("64000\n"), 64000);
    EXPECT_EQ(parse_sysfs_integer("-273150\n"), -273150);
    EXPECT_EQ(parse_sysfs_integer("9223372036854775807"), INT64_MAX);
    for (const char* bad : {"", "\n", "-", " 5", "5 5", "0x10", "9223372036854775808", "1.5"}) {
        EXPECT_FALSE(parse_sysfs_integer(bad)) << bad;
    }
}

}  // namespace
}  // namespace vl::health
