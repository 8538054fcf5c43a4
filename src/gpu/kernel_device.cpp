#include "gpu/kernel_device.h"

#include <cstring>
#include <string>
#include <utility>

#include "gpu/compute_device.h"
#include "gpu/device_limits_query.h"
#include "gpu/devices_left_behind.h"
#include "gpu/kernel_device_state.h"
#include "gpu/kernel_module.h"
#include "gpu/object_names.h"
#include "gpu/shader_core_query.h"

namespace vl::gpu {
namespace {

// What the device is, as its driver reports it; and the name it goes by in debuggers.
DeviceFacts describe(const Device& device, VkPhysicalDevice physical_device,
                     const DeviceProfile& profile, std::string_view device_label,
                     const ChosenModule& module) {
    const std::string label(device_label);
    name_object(device, VK_OBJECT_TYPE_DEVICE, handle_bits(device.handle()), label.c_str());
    VkPhysicalDeviceProperties properties{};
    vkGetPhysicalDeviceProperties(physical_device, &properties);
    DeviceFacts facts;
    facts.profile = profile;
    facts.shader_cores = query_shader_cores(device.instance(), physical_device);
    facts.int16_module = module.needs_int16;
    facts.kernel_module = module.kind;
    facts.max_workgroups = properties.limits.maxComputeWorkGroupCount[0];
    return facts;
}

// Everything a run uses, made on the device just created, in the order it is needed.
Result<std::unique_ptr<KernelDevice::State>> build(Device device, const Adapter::State& adapter,
                                                   std::uint32_t queue_family,
                                                   const KernelSetup& setup,
                                                   const ChosenModule& module,
                                                   std::shared_ptr<QueueCalls> calls,
                                                   const Clock& clock) {
    const VkPhysicalDevice physical_device = adapter.physical_device;
    DeviceFacts facts =
        describe(device, physical_device, adapter.profile, setup.device_label, module);
    auto pipelines = KernelPipelines::create(device, setup, module.spirv);
    if (!pipelines) return pipelines.error();
    auto buffers = KernelBuffers::create(device, physical_device, setup.params_size,
                                         setup.result_size, pipelines.value().set_layout.get());
    if (!buffers) return buffers.error();
    auto recording = RunRecording::create(device.handle(), queue_family);
    if (!recording) return recording.error();
    auto submission = RunSubmission::create(device.handle(), queue_family, std::move(calls), clock);
    if (!submission) return submission.error();
    return std::make_unique<KernelDevice::State>(
        std::move(device), std::move(facts), setup, std::move(pipelines).value(),
        std::move(buffers).value(), std::move(recording).value(), std::move(submission).value());
}

}  // namespace

KernelDevice::KernelDevice(std::unique_ptr<State> state) : state_(std::move(state)) {}

Result<KernelDevice> KernelDevice::open(Adapter&& adapter, const KernelSetup& setup,
                                        std::shared_ptr<QueueCalls> calls, const Clock& clock) {
    // Devices left behind earlier whose work has ended since go first.
    reclaim_devices_left_behind();
    // The adapter is released when this function returns, whatever the outcome.
    Adapter taken = std::move(adapter);
    const Adapter::State& adapter_state = taken.state();
    const VkPhysicalDevice physical_device = adapter_state.physical_device;

    if (auto shortfall =
            find_limit_shortfall(limits_of(*adapter_state.instance, physical_device))) {
        return Error{*shortfall};
    }
    const auto family = compute_queue_family(physical_device);
    if (!family) return Error{"no queue family with compute support"};
    // The module decides the one optional feature a kernel may need.
    const ChosenModule module = choose_module(physical_device, adapter_state.profile, setup);
    auto device = create_compute_device(adapter_state.instance, physical_device, *family, module);
    if (!device) return device.error();
    auto state = build(std::move(device).value(), adapter_state, *family, setup, module,
                       calls ? std::move(calls) : vulkan_queue_calls(), clock);
    if (!state) return state.error();
    return KernelDevice(std::move(state).value());
}

Result<void> KernelDevice::run(std::size_t variant, std::span<const std::uint8_t> params,
                               std::uint32_t workgroups, std::span<std::uint8_t> result_out,
                               std::chrono::nanoseconds deadline) {
    if (!state_) return Error{"device not open"};
    State& s = *state_;
    if (s.failure) return Error{s.failure->kind, "device unusable after " + s.failure->message};
    // Mistakes of the caller, refused before anything reaches the device.
    if (variant >= s.pipelines.pipelines.size()) {
        return Error{"no pipeline " + std::to_string(variant)};
    }
    if (params.size() != s.params_size || result_out.size() != s.result_size) {
        return Error{"parameter or result size does not match the kernel's blocks"};
    }
    if (workgroups > s.facts.max_workgroups) {
        return Error{std::to_string(workgroups) + " workgroups exceed the device's limit of " +
                     std::to_string(s.facts.max_workgroups)};
    }

    std::memcpy(s.buffers.params.mapping, params.data(), params.size());
    auto commands = s.recording.for_run(s.pipelines, s.buffers, s.result_size, variant, workgroups);
    if (!commands) return s.fail(commands.error());
    if (auto done = s.submission.submit_and_wait(commands.value(), deadline); !done) {
        return s.fail(done.error());
    }
    std::memcpy(result_out.data(), s.buffers.readback.mapping, result_out.size());
    return {};
}

Result<void> KernelDevice::run_empty(std::chrono::nanoseconds deadline) {
    if (!state_) return Error{"device not open"};
    State& s = *state_;
    if (s.failure) return Error{s.failure->kind, "device unusable after " + s.failure->message};
    if (auto done = s.submission.submit_and_wait(s.recording.empty(), deadline); !done) {
        return s.fail(done.error());
    }
    return {};
}

std::string_view KernelDevice::device_name() const {
    return state_ ? std::string_view(state_->facts.profile.name) : std::string_view();
}

const DeviceProfile& KernelDevice::profile() const {
    static const DeviceProfile none;
    return state_ ? state_->facts.profile : none;
}

ShaderCores KernelDevice::shader_cores() const {
    return state_ ? state_->facts.shader_cores : ShaderCores{};
}

bool KernelDevice::uses_int16_module() const {
    return state_ && state_->facts.int16_module;
}

KernelModule KernelDevice::module() const {
    return state_ ? state_->facts.kernel_module : KernelModule::plain;
}

ShaderCores shader_cores_of(Adapter& adapter) {
    return query_shader_cores(*adapter.state().instance, adapter.state().physical_device);
}

}  // namespace vl::gpu
