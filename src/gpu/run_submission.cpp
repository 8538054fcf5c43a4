#include "gpu/run_submission.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

namespace vl::gpu {
namespace {

// A fence is waited for in slices, so that a device that reports its loss only to a later
// call is noticed; the wait ends at the run's deadline even if the device never answers.
constexpr auto WAIT_SLICE = std::chrono::seconds(1);

std::string seconds_text(std::chrono::nanoseconds duration) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", std::chrono::duration<double>(duration).count());
    return text;
}

ErrorKind kind_of(VkResult r) {
    return r == VK_ERROR_DEVICE_LOST ? ErrorKind::gone : ErrorKind::other;
}

}  // namespace

Result<RunSubmission> RunSubmission::create(VkDevice device, std::uint32_t queue_family,
                                            std::shared_ptr<QueueCalls> calls, const Clock& clock) {
    RunSubmission made;
    made.device_ = device;
    made.calls_ = std::move(calls);
    made.clock_ = &clock;
    VkFenceCreateInfo info{};
    info.sType = VK_STRUCTURE_TYPE_FENCE_CREATE_INFO;
    VkFence fence = VK_NULL_HANDLE;
    const VkResult r = vkCreateFence(device, &info, nullptr, &fence);
    if (r != VK_SUCCESS) return Error{vk_failure("vkCreateFence", r)};
    made.fence_ = DeviceObject<VkFence>(device, fence, vkDestroyFence);
    vkGetDeviceQueue(device, queue_family, 0, &made.queue_);
    return made;
}

Result<void> RunSubmission::submit_and_wait(VkCommandBuffer commands,
                                            std::chrono::nanoseconds deadline) {
    VkFence fence = fence_.get();
    VkResult r = vkResetFences(device_, 1, &fence);
    if (r != VK_SUCCESS) return Error{vk_failure("vkResetFences", r)};

    const std::chrono::nanoseconds give_up_at = clock_->steady() + deadline;
    r = calls_->submit(queue_, commands, fence);
    // A failed submission leaves the resources as they were, or the device is lost: either
    // way nothing of it runs on.
    if (r != VK_SUCCESS) return Error{kind_of(r), vk_failure("vkQueueSubmit", r)};

    for (;;) {
        const std::chrono::nanoseconds left = give_up_at - clock_->steady();
        const auto slice =
            std::clamp<std::chrono::nanoseconds>(left, std::chrono::nanoseconds(0), WAIT_SLICE);
        r = calls_->wait(device_, fence, static_cast<std::uint64_t>(slice.count()));
        if (r == VK_SUCCESS) return {};
        if (r != VK_TIMEOUT) {
            // A lost device completes nothing more; other failures leave the state unknown.
            work_outstanding_ = r != VK_ERROR_DEVICE_LOST;
            return Error{kind_of(r), vk_failure("vkWaitForFences", r)};
        }
        if (left <= std::chrono::nanoseconds(0)) {
            // The last wait had no time left, so the work was not done at the deadline even
            // if this thread was held up after an earlier slice.
            work_outstanding_ = true;
            return Error{ErrorKind::timed_out,
                         "the card did not complete its work within " + seconds_text(deadline)};
        }
    }
}

bool RunSubmission::outstanding_work_ended() const {
    const VkResult r = vkGetFenceStatus(device_, fence_.get());
    return r == VK_SUCCESS || r == VK_ERROR_DEVICE_LOST;
}

}  // namespace vl::gpu
