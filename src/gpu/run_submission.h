#pragma once

// Handing a run to the card's queue and waiting for it, up to its deadline. Work that has not
// finished by then is outstanding for good: nothing it uses may be destroyed under it.
// Included only by src/gpu sources.
#include <chrono>
#include <cstdint>
#include <memory>

#include "base/clock.h"
#include "base/result.h"
#include "gpu/queue_calls.h"
#include "gpu/vulkan_objects.h"

namespace vl::gpu {

class RunSubmission {
  public:
    // The fence that each run reuses, and the device's first compute queue of `queue_family`;
    // every submission and wait goes through `calls`, its deadline read on `clock`.
    static Result<RunSubmission> create(VkDevice device, std::uint32_t queue_family,
                                        std::shared_ptr<QueueCalls> calls, const Clock& clock);

    // Submits the commands and waits for their fence. Gives up, and leaves the work
    // outstanding, when the fence has not signalled `deadline` after the submission ("the card
    // did not complete its work within ..."); a failed call is named in the error.
    Result<void> submit_and_wait(VkCommandBuffer commands, std::chrono::nanoseconds deadline);

    // Whether a wait gave up on work that may still be running.
    bool work_outstanding() const { return work_outstanding_; }

    // Whether outstanding work has ended since: its fence signalled late, or the device was
    // lost, which completes nothing more. Asks the device itself, not the seam.
    bool outstanding_work_ended() const;

    // Tests: the work is known to have ended.
    void forget_outstanding_work() { work_outstanding_ = false; }

  private:
    VkDevice device_ = nullptr;
    VkQueue queue_ = nullptr;
    DeviceObject<VkFence> fence_;
    std::shared_ptr<QueueCalls> calls_;
    const Clock* clock_ = nullptr;
    bool work_outstanding_ = false;
};

}  // namespace vl::gpu
