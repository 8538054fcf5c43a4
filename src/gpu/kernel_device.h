#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/clock.h"
#include "base/result.h"
#include "gpu/adapters.h"
#include "gpu/device_profile.h"
#include "gpu/shader_cores.h"

namespace vl::gpu {

// The values of a kernel's specialization constants 0, 1, ... for one pipeline, 32 bits each
// (a boolean constant takes 0 or 1).
using SpecializationValues = std::vector<std::uint32_t>;

// The builds of a kernel that a setup may offer; every one gives the same results.
enum class KernelModule {
    by_driver,       // in a setup: let choose_module decide
    plain,           // needs no optional feature
    int16,           // 16-bit integer types (shaderInt16)
    wide_rotations,  // rotations as 64-bit shifts (shaderInt64)
    multiply_adds,   // those rotations, and additions as multiply-adds (shaderInt64)
};

// The module a device's vendor and chip call for, before its features are checked (see
// choose_module).
KernelModule module_by_driver(const DeviceProfile& profile);

// The module's name: "plain", "16-bit types", "64-bit rotations", "64-bit rotations and
// multiply-adds".
std::string_view kernel_module_name(KernelModule module);

// The build of the kernel a card runs as --list-gpus and the banner show it: "GPU form with
// 64-bit rotations", "software form with 16-bit types", "GPU form" (the plain module).
std::string kernel_form_text(bool software_form, KernelModule module);

// What a compute kernel needs from the device that runs it: one uniform block at binding 0,
// one storage block at binding 1 of set 0, workgroups along x only.
struct KernelSetup {
    std::string_view device_label;         // the logical device's debug name
    std::string_view kernel_label;         // the shader module's and the pipelines' debug name
    std::span<const std::uint32_t> spirv;  // entry point "main"; needs no optional feature
    // The same kernel written with 16-bit integer types (SPIR-V capability Int16), or empty. A
    // device that offers the feature shaderInt16 runs this module, with the feature enabled.
    std::span<const std::uint32_t> spirv_int16;
    // The same kernel with its rotations written as shifts of a 64-bit word holding the value
    // twice (SPIR-V capability Int64), or empty; needs the feature shaderInt64.
    std::span<const std::uint32_t> spirv_wide_rotations;
    // The same with its additions written as multiply-adds, or empty; needs shaderInt64.
    std::span<const std::uint32_t> spirv_multiply_adds;
    // Which module to run; by_driver lets the device's vendor and driver decide.
    KernelModule module = KernelModule::by_driver;
    // One pipeline per entry.
    std::vector<SpecializationValues> variants;
    std::uint32_t params_size = 0;  // bytes of the uniform block
    std::uint32_t result_size = 0;  // bytes of the storage block, multiple of 4
};

// What the adapter's driver says about its shader cores (zeros where it says nothing).
ShaderCores shader_cores_of(Adapter& adapter);

class QueueCalls;  // queue_calls.h: how a run reaches the card's queue

// The wait of a run that its caller does not bound more tightly (tools and benchmarks; the
// miner gives every run its own deadline).
inline constexpr std::chrono::nanoseconds DEFAULT_RUN_DEADLINE = std::chrono::minutes(10);

// One card running one kernel: the device and its compute queue, the pipelines
// (kernel_pipelines.h), the "params", "result" and "readback" buffers in one memory allocation
// (kernel_buffers.h), the command buffers a run reuses (run_recording.h) and its submission
// and wait (run_submission.h); what is left behind when it goes (devices_left_behind.cpp).
// Move-only. After any failed Vulkan call the device is unusable and every later run fails.
class KernelDevice {
  public:
    // Opens the adapter (consumed on success and on failure), checks the required limits and
    // builds the pipelines and buffers. Every run is submitted and waited for through `calls`
    // (none: Vulkan's own, vulkan_queue_calls), its deadline read on `clock` (which outlives
    // the device). Errors name the limit that falls short or the Vulkan call that failed.
    static Result<KernelDevice> open(Adapter&& adapter, const KernelSetup& setup,
                                     std::shared_ptr<QueueCalls> calls = nullptr,
                                     const Clock& clock = real_clock());

    KernelDevice(KernelDevice&&) noexcept;
    KernelDevice& operator=(KernelDevice&&) noexcept;
    KernelDevice(const KernelDevice&) = delete;
    KernelDevice& operator=(const KernelDevice&) = delete;
    ~KernelDevice();

    // One dispatch, in this order: the parameters written and the result zeroed, the dispatch
    // of (workgroups, 1, 1) on pipeline `variant` (none when workgroups is 0), the copy of the
    // result into the readback buffer, submission, the wait, the read into result_out. On an
    // error nothing is written to result_out. Work not complete `deadline` after its
    // submission fails the run, and the device with it ("... did not complete its work
    // within ..."); the objects it may still use are then never destroyed.
    Result<void> run(std::size_t variant, std::span<const std::uint8_t> params,
                     std::uint32_t workgroups, std::span<std::uint8_t> result_out,
                     std::chrono::nanoseconds deadline = DEFAULT_RUN_DEADLINE);

    // An empty command buffer submitted and waited for: the least one run can cost.
    Result<void> run_empty(std::chrono::nanoseconds deadline = DEFAULT_RUN_DEADLINE);

    // The device's name as its driver reports it.
    std::string_view device_name() const;

    // What the driver says the device is (its adapter's profile); an empty one when closed.
    const DeviceProfile& profile() const;

    // The driver's figures for the card's shader cores, zeros where it gives none.
    ShaderCores shader_cores() const;

    // Whether the pipelines came from the setup's 16-bit-types module.
    bool uses_int16_module() const;
    // The module the device runs (never by_driver).
    KernelModule module() const;

    // Lets go of the device: destroys it, or leaves it behind when work it was given has not
    // finished (kept, never destroyed under that work, until a later open or release finds it
    // ended: devices_left_behind.h); a device whose late work has finished by the time it is
    // let go is destroyed at once. True when it was left behind. The device is closed
    // afterwards either way.
    bool release();

    struct State;

  private:
    explicit KernelDevice(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace vl::gpu
