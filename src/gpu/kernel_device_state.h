#pragma once

// What one opened card is made of, in the order it is built and the reverse of the order it
// goes: the device, what the driver says about it, the pipelines, the buffers, the recorded
// commands and the submission. Included only by src/gpu sources.
#include <optional>
#include <string>

#include "gpu/kernel_buffers.h"
#include "gpu/kernel_device.h"
#include "gpu/kernel_pipelines.h"
#include "gpu/run_recording.h"
#include "gpu/run_submission.h"
#include "gpu/vulkan_objects.h"

namespace vl::gpu {

// The device as its driver reports it.
struct DeviceFacts {
    DeviceProfile profile;  // the adapter's, as read when it was found
    ShaderCores shader_cores;
    bool int16_module = false;
    KernelModule kernel_module = KernelModule::plain;  // never by_driver
    std::uint32_t max_workgroups = 0;  // along x, the only axis a kernel dispatches on
};

struct KernelDevice::State {
    // Members are destroyed in reverse order: everything made on the device goes before it.
    Device device;
    DeviceFacts facts;
    std::uint32_t params_size = 0;
    std::uint32_t result_size = 0;
    KernelPipelines pipelines;
    KernelBuffers buffers;
    RunRecording recording;
    RunSubmission submission;
    // The first failure; once set the device is unusable.
    std::optional<Error> failure;

    State(Device made, DeviceFacts described, const KernelSetup& setup, KernelPipelines built,
          KernelBuffers placed, RunRecording recorded, RunSubmission submitting)
        : device(std::move(made)),
          facts(std::move(described)),
          params_size(setup.params_size),
          result_size(setup.result_size),
          pipelines(std::move(built)),
          buffers(std::move(placed)),
          recording(std::move(recorded)),
          submission(std::move(submitting)) {}
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    ~State() {
        // Nothing may be destroyed while the device still uses it.
        if (device.handle() != nullptr && !submission.work_outstanding()) {
            static_cast<void>(vkDeviceWaitIdle(device.handle()));
        }
    }

    Error fail(const Error& error) {
        failure = error;
        return error;
    }
};

}  // namespace vl::gpu
