#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/clock.h"
#include "base/result.h"
#include "gpu/adapters.h"
#include "gpu/kernel_device.h"
#include "lib/batch_deadline.h"
#include "lib/kernel_params.h"
#include "model/mining_header.h"

namespace vl {

// Which build of the kernel a card runs (see blake3_pow.comp); every choice gives the same
// results. By default the one that suits the card; tests force the others on the software
// rasteriser, the only device that runs kernels on a machine without a GPU.
struct KernelChoice {
    enum class Form {
        for_device,  // the GPU form on a GPU, the software form on a software rasteriser
        gpu,         // the nonce loop for devices that skip branches no invocation takes
        software,    // the branch-free nonce loop for software rasterisers
    };
    Form form = Form::for_device;
    // The module: by default the one the device's vendor and driver call for (see
    // gpu::choose_module); a module whose feature the device lacks falls back to the plain one.
    gpu::KernelModule module = gpu::KernelModule::by_driver;
};

// How a card is opened: its kernel, the bounds of its dispatches, the calls through which its
// runs reach its queue, and the clock it reads. Kept by whoever opens the card again, so that
// every opening is alike.
struct CardOptions {
    KernelChoice kernel = {};
    DeadlineSettings deadlines = {};
    // None: Vulkan's own. The tests and the loopback build hand a fault injector's here
    // (gpu/faults/fault_injector.h).
    std::shared_ptr<gpu::QueueCalls> queue = nullptr;
    // What its dispatches are timed and bounded by, and the bounds it notes are read against:
    // the clock of the status its thread counts into (never null; it outlives the card).
    const Clock* clock = &real_clock();
};

// One opened card, ready to run the proof-of-work kernel. Move-only: owned by start-up while
// the card is opened and checked, then by the card's mining thread.
class GpuMiner {
  public:
    // Opens the card (the adapter is consumed either way) and builds the kernel's pipelines.
    // Error: "GPU device init failed: {}" naming the limit that falls short or the Vulkan
    // call that failed.
    static Result<GpuMiner> open(Adapter&& adapter, const CardOptions& options = {});

    // Pipelines built from the one kernel module, by their index in kernel_setup: the mining
    // loop alone, and the full kernel with its self-check mode, which only blocks asking for
    // that mode are sent to.
    static constexpr std::size_t MINING_PIPELINE = 0;
    static constexpr std::size_t SELF_CHECK_PIPELINE = 1;

    // The kernel's modules and pipelines (MINING_PIPELINE, SELF_CHECK_PIPELINE) in the GPU form
    // or the software form.
    static gpu::KernelSetup kernel_setup(bool gpu_form,
                                         gpu::KernelModule module = gpu::KernelModule::by_driver);

    // threads x iters consecutive nonces from base_nonce over the header (its own nonce field
    // is ignored). An Error means the batch produced no outcome at all: the card failed (for
    // example "vkQueueSubmit: VK_ERROR_DEVICE_LOST", or a dispatch that did not complete by
    // its deadline, see batch_deadline.h) and every later batch fails as well.
    // One dispatch, except on a software rasteriser with an easy target: there the batch runs
    // as consecutive dispatches (see batch_slices.h) up to the first that finds a nonce.
    Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                   std::uint64_t base_nonce, std::uint32_t threads,
                                   std::uint32_t iters);

    // One dispatch of `workgroups` x 256 invocations over a filled parameter block; gives the
    // result block. A block whose zero_bits is SELF_CHECK_ZERO_BITS runs the self-check mode,
    // bounded by the self-check deadline; any other by the deadline of its nonces.
    Result<ResultBlock> run_kernel(const ParamsBlock& params, std::uint32_t workgroups);

    // An empty submission waited for: the floor under the cost of one batch (benchmarks).
    Result<void> run_empty();

    std::string_view device_name() const { return device_.device_name(); }

    // Whether the card is a software rasteriser (its batches may be sliced, see run_batch).
    bool is_software() const { return device_.profile().software; }

    // The driver's figures for the card's shader cores (zeros where it gives none), and the
    // fewest threads of one dispatch of a sliced batch (0 on hardware): what the card's
    // automatic geometry starts from.
    gpu::ShaderCores shader_cores() const { return device_.shader_cores(); }
    std::uint32_t slice_minimum() const { return minimum_slice_; }

    // Whether the kernel runs from its 16-bit-types module.
    bool uses_int16_module() const { return device_.uses_int16_module(); }
    gpu::KernelModule module() const { return device_.module(); }
    // The build of the kernel the card runs, as the banner shows it (gpu::kernel_form_text).
    std::string kernel_form() const { return gpu::kernel_form_text(!gpu_form_, module()); }

    // The longest run_batch may take with these arguments before it gives the batch up as
    // hung: the sum of its dispatches' deadlines (see batch_deadline.h).
    std::chrono::nanoseconds batch_bound(std::uint32_t zero_bits, std::uint32_t threads,
                                         std::uint32_t iters) const;

    // Where each dispatch notes, while it runs, the steady time of its clock (CardOptions::clock)
    // by which it must have returned (its deadline and DRIVER_CALL_GRACE, in nanoseconds since
    // the clock's epoch), and 0 once it has: a thread past that time is stuck where no deadline
    // reaches it. None: nothing is noted.
    void note_dispatch_bounds_in(std::atomic<std::int64_t>* until_ns) { bound_note_ = until_ns; }

    // Lets go of the card's device (see gpu::KernelDevice::release); true when it had to be
    // left behind. Every later batch fails.
    bool release() { return device_.release(); }

  private:
    GpuMiner(gpu::KernelDevice device, std::uint32_t minimum_slice, bool gpu_form,
             const CardOptions& options)
        : device_(std::move(device)),
          minimum_slice_(minimum_slice),
          gpu_form_(gpu_form),
          deadline_(options.deadlines),
          clock_(options.clock) {}

    gpu::KernelDevice device_;
    // Fewest threads of one dispatch of a sliced batch; 0 on hardware, whose batches are
    // never sliced.
    std::uint32_t minimum_slice_ = 0;
    bool gpu_form_ = true;
    BatchDeadline deadline_;
    const Clock* clock_;
    std::atomic<std::int64_t>* bound_note_ = nullptr;
};

}  // namespace vl
