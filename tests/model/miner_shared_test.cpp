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

TEST(MinerShared, SubmitLedgerForgetsTheOldestRequestsFirst) {
    MinerShared shared("w", "d", {"a", "b"});
    const std::uint64_t extra = 10;
    for (std::uint64_t id = 10; id < 10 + MinerShared::SUBMIT_LEDGER_SIZE + extra; ++id) {
        shared.remember_submit(id, id % 2);
    }
    for (std::uint64_t id = 10; id < 10 + extra; ++id) EXPECT_FALSE(shared.take_submit(id)) << id;
    EXPECT_EQ(shared.take_submit(10 + extra), std::optional<std::uint64_t>(extra % 2));
    EXPECT_FALSE(shared.take_submit(10 + extra));  // taken once
    const std::uint64_t last = 10 + MinerShared::SUBMIT_LEDGER_SIZE + extra - 1;
    EXPECT_EQ(shared.take_submit(last), std::optional<std::uint64_t>(last % 2));
}

// The status a reader sees follows the job slot and the writer slot.
TEST(MinerStatus, FollowsTheJobAndThePoolConnection) {
    MinerShared shared("w", "d", {"a (Vulkan)", "b (Vulkan)"}, {"0000:03:00.0"});
    const MinerStatus& status = shared.status();
    StatusSnapshot s = status.snapshot();
    EXPECT_FALSE(s.job.present);
    EXPECT_FALSE(s.pool.connected);
    EXPECT_EQ(s.pool.connections, 0u);
    ASSERT_EQ(s.cards.size(), 2u);
    EXPECT_EQ(s.cards[0].pci_address, "0000:03:00.0");
    EXPECT_EQ(s.cards[1].pci_address, "");
    EXPECT_EQ(s.cards[1].label, "b (Vulkan)");
    EXPECT_EQ(s.cards[1].state, CardState::ready);

    shared.note_pool_address("pool.test", 3333);
    auto [miner_end, pool_end] = [] {
        int fds[2];
        EXPECT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        return std::pair{FileDescriptor(fds[0]), FileDescriptor(fds[1])};
    }();
    shared.store_writer(std::move(miner_end));
    PoolJob job;
    job.job_id = "j1";
    job.zero_bits = 12;
    shared.replace_job(job, 77);
    s = status.snapshot();
    EXPECT_TRUE(s.pool.connected);
    EXPECT_EQ(s.pool.host, "pool.test");
    EXPECT_EQ(s.pool.port, 3333);
    EXPECT_EQ(s.pool.connections, 1u);
    EXPECT_GT(s.pool.since_unix_seconds, 1'600'000'000);
    ASSERT_TRUE(s.job.present);
    EXPECT_EQ(s.job.id, "j1");
    EXPECT_EQ(s.job.height, std::optional<std::uint64_t>(77));
    EXPECT_EQ(s.job.zero_bits, 12u);
    EXPECT_GE(s.job_age_seconds, 0.0);

    Hash256 target{};
    EXPECT_TRUE(shared.retarget_job(target, 256));
    EXPECT_EQ(status.snapshot().job.zero_bits, 256u);
    shared.replace_job(job);  // no height this time
    EXPECT_FALSE(status.snapshot().job.height);

    shared.note_session_ended("connection closed / read error");
    shared.clear_writer();
    s = status.snapshot();
    EXPECT_FALSE(s.pool.connected);
    EXPECT_EQ(s.pool.last_error, "connection closed / read error");
    EXPECT_TRUE(s.job.present);  // the cards mine the last job on while disconnected
    shared.clear_job();
    s = status.snapshot();
    EXPECT_FALSE(s.job.present);
    EXPECT_EQ(s.job_age_seconds, 0.0);
}

}  // namespace
}  // namespace vl
