#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

#include "model/mining_header.h"

namespace vl {

// The job the pool announced last.
struct PoolJob {
    std::string job_id;  // exactly as it stood between the quotes; may be empty
    Hash256 share_target{};
    HeaderPrefix header_prefix{};
    std::uint32_t zero_bits = 0;  // leading_zero_bits(share_target)
    // The pool connection the job came on (numbered by PoolLink::store_writer). Its shares go
    // out on that connection only: the next pool never issued the job, and a share sent there
    // before its subscribe would be a protocol error.
    std::uint64_t connection = 0;
};

// Where the pool session leaves work for the cards: the current job and the base of the nonce
// space. The session writes it; the mining threads copy from it between batches.
class JobSlot {
  public:
    JobSlot() = default;
    JobSlot(const JobSlot&) = delete;
    JobSlot& operator=(const JobSlot&) = delete;

    // A whole copy of the present job (the id included); nullopt while there is none.
    std::optional<PoolJob> copy_job() const;
    // Replaces the job as a whole, also when the id is unchanged.
    void replace_job(PoolJob job);
    // Replaces target and zero_bits of the present job; false (and nothing changes) without one.
    bool retarget_job(const Hash256& share_target, std::uint32_t zero_bits);
    void clear_job();

    // From the pool's extranonce hint, once per session; a card reads it when it takes up a job
    // with a new id.
    std::atomic<std::uint64_t> base_nonce{0};

  private:
    mutable std::mutex job_mutex_;
    std::optional<PoolJob> job_;  // guarded by job_mutex_
};

}  // namespace vl
