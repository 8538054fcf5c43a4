#include "health/nvml.h"

#include <dlfcn.h>

#include <string>

namespace vl::health {
namespace {

// The few NVML declarations used, as nvml.h has them (the header is not needed to build).
using NvmlReturn = int;  // nvmlReturn_t; NVML_SUCCESS is 0
using NvmlDevice = void*;
constexpr NvmlReturn NVML_SUCCESS = 0;
constexpr int NVML_TEMPERATURE_GPU = 0;

using InitFn = NvmlReturn (*)();
using ShutdownFn = NvmlReturn (*)();
using HandleByPciBusIdFn = NvmlReturn (*)(const char*, NvmlDevice*);
using TemperatureFn = NvmlReturn (*)(NvmlDevice, int, unsigned*);
using PowerUsageFn = NvmlReturn (*)(NvmlDevice, unsigned*);
using FanSpeedFn = NvmlReturn (*)(NvmlDevice, unsigned*);

// Owns a dlopen handle.
class Library {
  public:
    explicit Library(void* handle) noexcept : handle_(handle) {}
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() {
        if (handle_ != nullptr) ::dlclose(handle_);
    }
    void* get() const noexcept { return handle_; }

  private:
    void* handle_;
};

template <class Fn>
Fn symbol(const Library& library, const char* name) {
    // dlsym gives an object pointer; POSIX guarantees it converts to a function pointer.
    return reinterpret_cast<Fn>(::dlsym(library.get(), name));
}

}  // namespace

struct Nvml::Api {
    explicit Api(void* handle) : library(handle) {}
    Library library;
    ShutdownFn shutdown = nullptr;
    HandleByPciBusIdFn handle_by_pci_bus_id = nullptr;
    TemperatureFn temperature = nullptr;
    PowerUsageFn power_usage = nullptr;
    FanSpeedFn fan_speed = nullptr;
};

std::unique_ptr<Nvml> Nvml::open(const char* library) {
    void* handle = ::dlopen(library, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) return nullptr;
    auto api = std::make_unique<Api>(handle);
    const auto init = symbol<InitFn>(api->library, "nvmlInit_v2");
    api->shutdown = symbol<ShutdownFn>(api->library, "nvmlShutdown");
    api->handle_by_pci_bus_id =
        symbol<HandleByPciBusIdFn>(api->library, "nvmlDeviceGetHandleByPciBusId_v2");
    api->temperature = symbol<TemperatureFn>(api->library, "nvmlDeviceGetTemperature");
    api->power_usage = symbol<PowerUsageFn>(api->library, "nvmlDeviceGetPowerUsage");
    api->fan_speed = symbol<FanSpeedFn>(api->library, "nvmlDeviceGetFanSpeed");
    if (init == nullptr || api->shutdown == nullptr || api->handle_by_pci_bus_id == nullptr) {
        return nullptr;
    }
    if (init() != NVML_SUCCESS) return nullptr;  // no driver loaded, no NVIDIA card
    return std::unique_ptr<Nvml>(new Nvml(std::move(api)));
}

Nvml::Nvml(std::unique_ptr<Api> api) : api_(std::move(api)) {}

Nvml::~Nvml() {
    api_->shutdown();
}

void* Nvml::device_at(std::string_view pci_address) const {
    const std::string bus_id(pci_address);
    NvmlDevice device = nullptr;
    if (api_->handle_by_pci_bus_id(bus_id.c_str(), &device) != NVML_SUCCESS) return nullptr;
    return device;
}

CardReadings Nvml::read(void* device) const {
    CardReadings readings;
    unsigned value = 0;
    if (api_->temperature != nullptr &&
        api_->temperature(device, NVML_TEMPERATURE_GPU, &value) == NVML_SUCCESS) {
        readings.edge_celsius = value;
    }
    if (api_->power_usage != nullptr && api_->power_usage(device, &value) == NVML_SUCCESS) {
        readings.power_watts = value / 1000.0;
    }
    if (api_->fan_speed != nullptr && api_->fan_speed(device, &value) == NVML_SUCCESS) {
        readings.fan_percent = value;
    }
    return readings;
}

}  // namespace vl::health
