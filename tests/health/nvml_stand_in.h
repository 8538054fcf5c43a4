#pragma once

// The state of the stand-in management library that the NVML tests load in place of NVIDIA's:
// the values it answers with, set by the test, and how often it was called.
struct NvmlStandIn {
    int init_result = 0;               // nvmlInit_v2's return; 0 is NVML_SUCCESS
    char bus_id[32] = "0000:01:00.0";  // the one device it knows
    int temperature_result = 0;
    unsigned temperature = 0;  // degrees Celsius
    int power_result = 0;
    unsigned power_milliwatts = 0;
    int fan_result = 0;
    unsigned fan_percent = 0;
    int init_calls = 0;
    int shutdown_calls = 0;
    int handle_calls = 0;
    int temperature_sensor = -1;  // the sensor asked for last
};

// Exported by the stand-in: its one state record.
extern "C" NvmlStandIn* vl_nvml_stand_in();
