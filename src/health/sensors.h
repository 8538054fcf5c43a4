#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "health/hwmon.h"
#include "health/nvml.h"
#include "model/card_readings.h"

namespace vl::health {

// Where the sensors are looked for: the real machine, or in tests a fixture tree and a
// stand-in management library.
struct SensorSetup {
    std::filesystem::path sysfs_root = "/";
    std::string nvml_library = NVML_LIBRARY;
};

// Every card's sensor source, chosen at one first look: the kernel's hwmon files of its PCI
// device, else NVML's device at its PCI bus id (the library is opened only when some card
// needs it), else nothing. A card without an address or without sensors is never looked at
// again.
class CardSensors {
  public:
    // pci_addresses: one per card, in card order; nullopt where the driver gives none.
    CardSensors(const std::vector<std::optional<std::string>>& pci_addresses,
                const SensorSetup& setup);

    std::size_t card_count() const noexcept { return sources_.size(); }
    bool has_sensors(std::size_t card) const { return sources_.at(card).kind != Kind::none; }
    bool any_sensors() const noexcept;

    // The temperature the limit watches, from a look at that card: the main sensor where the
    // card has one, else the junction. Always the same sensor, so that a paused card whose main
    // reading fails does not resume on another.
    std::optional<double> limit_celsius(std::size_t card, const CardReadings& readings) const;

    // One look at every card; empty readings for a card without sensors. Slow on a sleeping
    // card (milliseconds per file): never call it on a mining thread.
    std::vector<CardReadings> read() const;

  private:
    enum class Kind { none, hwmon, nvml };
    struct Source {
        Kind kind = Kind::none;
        HwmonFiles hwmon;
        void* nvml_device = nullptr;  // valid as long as nvml_
    };
    std::unique_ptr<Nvml> nvml_;
    std::vector<Source> sources_;
};

}  // namespace vl::health
