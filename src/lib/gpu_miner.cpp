#include "lib/gpu_miner.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "lib/batch_slices.h"
#include "lib/kernel_spirv.h"

namespace vl {

gpu::KernelSetup GpuMiner::kernel_setup(bool gpu_form, gpu::KernelModule module) {
    gpu::KernelSetup setup;
    setup.device_label = "velmora-gpu-miner";
    setup.kernel_label = "blake3-pow";
    setup.spirv = blake3_pow_spirv();
    setup.spirv_int16 = blake3_pow_int16_spirv();
    setup.spirv_wide_rotations = blake3_pow_wide_rotations_spirv();
    setup.spirv_multiply_adds = blake3_pow_multiply_adds_spirv();
    setup.module = module;
    // Constant 0: SELF_CHECK_MODE; constant 1: SKIPS_UNTAKEN_BRANCHES (the GPU form).
    const std::uint32_t form = gpu_form ? 1 : 0;
    setup.variants = {{0, form}, {1, form}};  // indexed by MINING_PIPELINE, SELF_CHECK_PIPELINE
    setup.params_size = PARAMS_SIZE;
    setup.result_size = RESULT_SIZE;
    return setup;
}

Result<GpuMiner> GpuMiner::open(Adapter&& adapter, const CardOptions& options) {
    const KernelChoice& choice = options.kernel;
    // Every choice below that depends on the device reads its profile.
    const bool software = adapter.profile().software;
    const bool gpu_form = choice.form == KernelChoice::Form::for_device
                              ? !software
                              : choice.form == KernelChoice::Form::gpu;
    const gpu::KernelSetup setup = kernel_setup(gpu_form, choice.module);
    auto device = gpu::KernelDevice::open(std::move(adapter), setup, options.queue, *options.clock);
    if (!device) return Error{"GPU device init failed: " + device.error().message};
    // A software rasteriser runs a dispatch on as many threads as the machine has CPUs.
    const std::uint32_t minimum_slice =
        software ? minimum_slice_threads(std::thread::hardware_concurrency()) : 0;
    return GpuMiner(std::move(device).value(), minimum_slice, gpu_form, options);
}

std::chrono::nanoseconds GpuMiner::batch_bound(std::uint32_t zero_bits, std::uint32_t threads,
                                               std::uint32_t iters) const {
    const std::uint32_t step =
        minimum_slice_ == 0 ? threads : slice_threads(threads, iters, zero_bits, minimum_slice_);
    std::chrono::nanoseconds bound{0};
    std::uint32_t done = 0;
    do {  // the same dispatches as run_batch, each up to its own deadline
        const std::uint32_t count = std::min(step, threads - done);
        bound += deadline_.for_dispatch(std::uint64_t{count} * iters);
        done += count;
    } while (step != 0 && done < threads);
    return bound;
}

Result<BatchOutcome> GpuMiner::run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                         std::uint64_t base_nonce, std::uint32_t threads,
                                         std::uint32_t iters) {
    const std::uint32_t step =
        minimum_slice_ == 0 ? threads : slice_threads(threads, iters, zero_bits, minimum_slice_);
    std::uint32_t done = 0;  // threads of the batch dispatched so far
    for (;;) {
        const std::uint32_t count = std::min(step, threads - done);
        const std::uint64_t base = base_nonce + std::uint64_t{done} * iters;  // wraps
        auto result =
            run_kernel(make_params(header, zero_bits, base, count, iters), workgroup_count(count));
        if (!result) return result.error();
        const BatchOutcome outcome = read_outcome(result.value());
        done += count;
        if (outcome.found || done >= threads) return outcome;
    }
}

Result<ResultBlock> GpuMiner::run_kernel(const ParamsBlock& params, std::uint32_t workgroups) {
    const bool checking = params_zero_bits(params) == SELF_CHECK_ZERO_BITS;
    const std::size_t pipeline = checking ? SELF_CHECK_PIPELINE : MINING_PIPELINE;
    const std::uint64_t nonces = params_nonces(params);
    const auto deadline = checking ? deadline_.self_check() : deadline_.for_dispatch(nonces);
    const std::chrono::nanoseconds started = clock_->steady();
    if (bound_note_ != nullptr)
        bound_note_->store((started + deadline + DRIVER_CALL_GRACE).count());
    ResultBlock result{};
    auto ran = device_.run(pipeline, params, workgroups, result, deadline);
    if (bound_note_ != nullptr) bound_note_->store(0);
    if (!ran) return ran.error();
    // The self-check's one nonce is all fixed cost; it says nothing about a batch's length.
    if (!checking && !read_outcome(result).found) {
        deadline_.record(nonces, clock_->steady() - started);
    }
    return result;
}

Result<void> GpuMiner::run_empty() {
    return device_.run_empty();
}

}  // namespace vl
