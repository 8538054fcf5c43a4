#pragma once

// The command buffers a card's runs submit: the run's own, re-recorded only when its pipeline
// or its workgroup count changes, and an empty one, recorded once. Included only by src/gpu
// sources.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

#include "gpu/kernel_buffers.h"
#include "gpu/kernel_pipelines.h"
#include "gpu/vulkan_objects.h"
#include "base/result.h"

namespace vl::gpu {

class RunRecording {
  public:
    // Two pools without the per-buffer reset flag, one buffer each, reset with its pool: the
    // reset of the run's pool leaves the empty buffer alone.
    static Result<RunRecording> create(VkDevice device, std::uint32_t queue_family);

    // The run's commands for pipeline `variant` and `workgroups` (no dispatch when 0): the
    // result cleared, the dispatch, the result copied into the read-back buffer. Called only
    // when no run is pending: the last one was waited for.
    Result<VkCommandBuffer> for_run(const KernelPipelines& pipelines, const KernelBuffers& buffers,
                                    std::uint32_t result_size, std::size_t variant,
                                    std::uint32_t workgroups);

    VkCommandBuffer empty() const { return empty_commands_; }

  private:
    Result<void> record(const KernelPipelines& pipelines, const KernelBuffers& buffers,
                        std::uint32_t result_size, std::size_t variant, std::uint32_t workgroups);

    VkDevice device_ = nullptr;
    DeviceObject<VkCommandPool> run_pool_;
    VkCommandBuffer run_commands_ = nullptr;  // freed with its pool
    DeviceObject<VkCommandPool> empty_pool_;
    VkCommandBuffer empty_commands_ = nullptr;  // freed with its pool
    // (pipeline, workgroups) that run_commands_ holds.
    std::optional<std::pair<std::size_t, std::uint32_t>> recorded_;
};

}  // namespace vl::gpu
