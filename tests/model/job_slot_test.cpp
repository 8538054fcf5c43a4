#include "model/job_slot.h"

#include <gtest/gtest.h>

namespace vl {
namespace {

PoolJob job_named(std::string id) {
    PoolJob job;
    job.job_id = std::move(id);
    job.share_target[0] = 0x0F;
    job.header_prefix[0] = 0xAA;
    job.zero_bits = 4;
    return job;
}

TEST(JobSlot, StartsEmpty) {
    const JobSlot slot;
    EXPECT_FALSE(slot.copy_job());
    EXPECT_EQ(slot.base_nonce.load(), 0u);
}

TEST(JobSlot, Transitions) {
    JobSlot slot;
    Hash256 target{};
    target[1] = 0x80;
    EXPECT_FALSE(slot.retarget_job(target, 8));  // dropped without a job
    EXPECT_FALSE(slot.copy_job());

    slot.replace_job(job_named("j1"));
    ASSERT_TRUE(slot.retarget_job(target, 8));
    auto job = slot.copy_job();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->job_id, "j1");
    EXPECT_EQ(job->share_target, target);
    EXPECT_EQ(job->zero_bits, 8u);
    EXPECT_EQ(job->header_prefix[0], 0xAA);  // kept by a retarget

    PoolJob same_id = job_named("j1");
    same_id.header_prefix[0] = 0xBB;
    slot.replace_job(same_id);  // replaced whole even with the same id
    EXPECT_EQ(slot.copy_job()->header_prefix[0], 0xBB);
    EXPECT_EQ(slot.copy_job()->zero_bits, 4u);

    slot.clear_job();
    EXPECT_FALSE(slot.copy_job());
}

}  // namespace
}  // namespace vl
