#include "model/job_slot.h"

namespace vl {

std::optional<PoolJob> JobSlot::copy_job() const {
    std::lock_guard lock(job_mutex_);
    return job_;
}

void JobSlot::replace_job(PoolJob job) {
    std::lock_guard lock(job_mutex_);
    job_ = std::move(job);
}

bool JobSlot::retarget_job(const Hash256& share_target, std::uint32_t zero_bits) {
    std::lock_guard lock(job_mutex_);
    if (!job_) return false;
    job_->share_target = share_target;
    job_->zero_bits = zero_bits;
    return true;
}

void JobSlot::clear_job() {
    std::lock_guard lock(job_mutex_);
    job_.reset();
}

}  // namespace vl
