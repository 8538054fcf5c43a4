#include "model/miner_shared.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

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

TEST(MinerShared, StartsEmptyWithOneCounterPerCard) {
    MinerShared shared("w.rig", "d.devfee", {"card a (Vulkan)", "card b (Vulkan)"});
    EXPECT_EQ(shared.card_count(), 2u);
    EXPECT_EQ(shared.hash_counts[0].load(), 0u);
    EXPECT_EQ(shared.hash_counts[1].load(), 0u);
    EXPECT_FALSE(shared.copy_job());
    EXPECT_FALSE(shared.writer);
    EXPECT_EQ(shared.next_submit_id.load(), 10u);
    EXPECT_EQ(shared.base_nonce.load(), 0u);
}

TEST(MinerShared, JobSlotTransitions) {
    MinerShared shared("w", "d", {"c"});
    Hash256 target{};
    target[1] = 0x80;
    EXPECT_FALSE(shared.retarget_job(target, 8));  // dropped without a job
    EXPECT_FALSE(shared.copy_job());

    shared.replace_job(job_named("j1"));
    ASSERT_TRUE(shared.retarget_job(target, 8));
    auto job = shared.copy_job();
    ASSERT_TRUE(job);
    EXPECT_EQ(job->job_id, "j1");
    EXPECT_EQ(job->share_target, target);
    EXPECT_EQ(job->zero_bits, 8u);
    EXPECT_EQ(job->header_prefix[0], 0xAA);  // kept by a retarget

    PoolJob same_id = job_named("j1");
    same_id.header_prefix[0] = 0xBB;
    shared.replace_job(same_id);  // replaced whole even with the same id
    EXPECT_EQ(shared.copy_job()->header_prefix[0], 0xBB);
    EXPECT_EQ(shared.copy_job()->zero_bits, 4u);

    shared.clear_job();
    EXPECT_FALSE(shared.copy_job());
}

TEST(MinerShared, WriterSlotClosesWhatItDrops) {
    MinerShared shared("w", "d", {"c"});
    int first[2];
    int second[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, first), 0);
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, second), 0);
    shared.store_writer(FileDescriptor(first[0]));
    shared.store_writer(FileDescriptor(second[0]));  // closes first[0]
    char byte;
    EXPECT_EQ(::read(first[1], &byte, 1), 0);  // peer sees end of stream
    shared.clear_writer();
    EXPECT_FALSE(shared.writer);
    EXPECT_EQ(::read(second[1], &byte, 1), 0);
    ::close(first[1]);
    ::close(second[1]);
}

}  // namespace
}  // namespace vl
