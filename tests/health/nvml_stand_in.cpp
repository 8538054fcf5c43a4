// A stand-in for libnvidia-ml.so.1 that exports the calls the miner makes and answers with the
// values a test sets.
#include "health/nvml_stand_in.h"

#include <cstring>

namespace {
NvmlStandIn state;
int device_token;  // the one device's handle points here
}  // namespace

extern "C" {

NvmlStandIn* vl_nvml_stand_in() {
    return &state;
}

int nvmlInit_v2() {
    ++state.init_calls;
    return state.init_result;
}

int nvmlShutdown() {
    ++state.shutdown_calls;
    return 0;
}

int nvmlDeviceGetHandleByPciBusId_v2(const char* bus_id, void** device) {
    ++state.handle_calls;
    if (std::strcmp(bus_id, state.bus_id) != 0) return 6;  // NVML_ERROR_NOT_FOUND
    *device = &device_token;
    return 0;
}

int nvmlDeviceGetTemperature(void* device, int sensor, unsigned* value) {
    if (device != &device_token) return 2;  // NVML_ERROR_INVALID_ARGUMENT
    state.temperature_sensor = sensor;
    if (state.temperature_result == 0) *value = state.temperature;
    return state.temperature_result;
}

int nvmlDeviceGetPowerUsage(void* device, unsigned* value) {
    if (device != &device_token) return 2;
    if (state.power_result == 0) *value = state.power_milliwatts;
    return state.power_result;
}

int nvmlDeviceGetFanSpeed(void* device, unsigned* value) {
    if (device != &device_token) return 2;
    if (state.fan_result == 0) *value = state.fan_percent;
    return state.fan_result;
}
}
