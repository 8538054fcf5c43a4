// The loopback build, which only tests and demos run: VL_TEST_FAIL_CARD injects card faults,
// VL_TEST_RECOVERY_WAIT_MS shortens the waits before a failed card is opened again, and
// VL_TEST_SENSOR_ROOT and VL_TEST_PCI_ADDRESSES point the sensors at a fixture tree.
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "base/console.h"
#include "bin/vl-gpu-miner/build_variant.h"
#include "bin/vl-gpu-miner/card_faults.h"
#include "bin/vl-gpu-miner/test_sensors.h"

namespace vl {
namespace {

// What the variables asked for. Written by read_build_environment and then read, both on the
// main thread, before the cards' threads start.
struct Requested {
    std::optional<InjectedCardFaults> faults;
    RecoveryWaits recovery_waits;
    std::optional<SensorTestSetting> sensors;
};

Requested& requested() {
    static Requested settings;
    return settings;
}

// The variable's value read by `parse`, or none when it is not set or, said on standard error,
// not valid.
template <class Parse>
auto read_variable(const char* name, Parse parse)
    -> std::optional<std::decay_t<decltype(parse("").value())>> {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    auto parsed = parse(value);
    if (!parsed) {
        write_stderr(std::string(name) + " ignored: " + parsed.error().message + "\n");
        return std::nullopt;
    }
    return std::move(parsed).value();
}

}  // namespace

void read_build_environment() {
    Requested& r = requested();
    if (auto faults = read_variable("VL_TEST_FAIL_CARD", parse_card_faults)) {
        r.faults.emplace(std::move(*faults));
    }
    const char* addresses = std::getenv("VL_TEST_PCI_ADDRESSES");
    r.sensors = read_variable("VL_TEST_SENSOR_ROOT", [addresses](std::string_view root) {
        return parse_sensor_setting(root, addresses == nullptr ? "" : addresses);
    });
    r.recovery_waits =
        read_variable("VL_TEST_RECOVERY_WAIT_MS", parse_recovery_waits).value_or(RecoveryWaits{});
}

CardOptions card_options_for(std::size_t position, const Clock& clock) {
    if (requested().faults) return requested().faults->options_for(position, clock);
    CardOptions options;
    options.clock = &clock;
    return options;
}

std::shared_ptr<MiningCard> mining_card_for(std::size_t position, GpuMiningCard card) {
    if (requested().faults) return requested().faults->mining_card(position, std::move(card));
    return std::make_shared<GpuMiningCard>(std::move(card));
}

RecoverySchedule recovery_schedule_for(std::size_t index) {
    const std::optional<std::chrono::milliseconds> wait =
        requested().recovery_waits.for_card(index);
    return wait ? RecoverySchedule::every(*wait) : RECOVERY_SCHEDULE;
}

health::SensorSetup sensor_setup() {
    health::SensorSetup setup;
    if (requested().sensors) setup.sysfs_root = requested().sensors->sysfs_root;
    return setup;
}

std::string pci_address_for(std::size_t index, std::string driver_address) {
    const std::optional<SensorTestSetting>& sensors = requested().sensors;
    if (sensors && index < sensors->pci_addresses.size() &&
        !sensors->pci_addresses[index].empty()) {
        return sensors->pci_addresses[index];
    }
    return driver_address;
}

}  // namespace vl
