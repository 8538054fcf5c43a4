#include "lib/gpu_miner.h"

#include "lib/kernel_spirv.h"

namespace vl {
namespace {

// Pipelines built from the one kernel module: the mining loop alone, and the full kernel
// with its self-check mode, which only blocks asking for that mode are sent to.
constexpr std::size_t MINING_PIPELINE = 0;
constexpr std::size_t SELF_CHECK_PIPELINE = 1;

}  // namespace

Result<GpuMiner> GpuMiner::open(Adapter&& adapter) {
    gpu::KernelSetup setup;
    setup.device_label = "velmora-gpu-miner";
    setup.kernel_label = "blake3-pow";
    setup.spirv = blake3_pow_spirv();
    setup.variants = {false, true};  // indexed by MINING_PIPELINE, SELF_CHECK_PIPELINE
    setup.params_size = PARAMS_SIZE;
    setup.result_size = RESULT_SIZE;
    auto device = gpu::KernelDevice::open(std::move(adapter), setup);
    if (!device) return Error{"GPU device init failed: " + device.error().message};
    return GpuMiner(std::move(device).value());
}

Result<BatchOutcome> GpuMiner::run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                         std::uint64_t base_nonce, std::uint32_t threads,
                                         std::uint32_t iters) {
    auto result = run_kernel(make_params(header, zero_bits, base_nonce, threads, iters),
                             workgroup_count(threads));
    if (!result) return result.error();
    return read_outcome(result.value());
}

Result<ResultBlock> GpuMiner::run_kernel(const ParamsBlock& params, std::uint32_t workgroups) {
    const std::size_t pipeline =
        params_zero_bits(params) == SELF_CHECK_ZERO_BITS ? SELF_CHECK_PIPELINE : MINING_PIPELINE;
    ResultBlock result{};
    if (auto ran = device_.run(pipeline, params, workgroups, result); !ran) return ran.error();
    return result;
}

Result<void> GpuMiner::run_empty() {
    return device_.run_empty();
}

}  // namespace vl
