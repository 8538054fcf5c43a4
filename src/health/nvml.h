#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "model/card_readings.h"

// NVIDIA's management library, opened at run time: the miner neither links against it nor needs
// it. Without the library, or when it does not start, there are no NVIDIA readings.
namespace vl::health {

inline constexpr const char* NVML_LIBRARY = "libnvidia-ml.so.1";

class Nvml {
  public:
    struct Api;  // the library handle and the entry points used

    // Opens the library (tests name a stand-in) and initialises it; nullopt when either fails.
    static std::unique_ptr<Nvml> open(const char* library = NVML_LIBRARY);

    Nvml(const Nvml&) = delete;
    Nvml& operator=(const Nvml&) = delete;
    ~Nvml();  // shuts the library down and closes it

    // The device at that PCI address ("0000:01:00.0"), or nullptr when NVML does not know it.
    // The handle stays valid as long as this object.
    void* device_at(std::string_view pci_address) const;

    // Temperature (nvmlDeviceGetTemperature, NVML_TEMPERATURE_GPU), power
    // (nvmlDeviceGetPowerUsage, milliwatts) and fan (nvmlDeviceGetFanSpeed, percent) of a device
    // from device_at; a call that fails leaves its figure out.
    CardReadings read(void* device) const;

  private:
    explicit Nvml(std::unique_ptr<Api> api);
    std::unique_ptr<Api> api_;
};

}  // namespace vl::health
