#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/file_descriptor.h"
#include "model/mining_header.h"

namespace vl {

// The job the pool announced last.
struct PoolJob {
    std::string job_id;  // exactly as it stood between the quotes; may be empty
    Hash256 share_target{};
    HeaderPrefix header_prefix{};
    std::uint32_t zero_bits = 0;  // leading_zero_bits(share_target)
    // The pool connection the job came on (numbered by MinerShared::store_writer). Its shares
    // go out on that connection only: the next pool never issued the job, and a share sent
    // there before its subscribe would be a protocol error.
    std::uint64_t connection = 0;
};

// The record every thread meets in: the pool session fills it, the mining threads take work
// from it and count into it, the reporter reads it. Created once, shared for the whole run.
class MinerShared {
  public:
    MinerShared(std::string worker_name, std::string devfee_worker_name,
                std::vector<std::string> labels);
    MinerShared(const MinerShared&) = delete;
    MinerShared& operator=(const MinerShared&) = delete;

    const std::string worker;
    const std::string devfee_worker;
    // One counter per ready card: nonces that card has been asked to test.
    const std::unique_ptr<std::atomic<std::uint64_t>[]> hash_counts;
    const std::vector<std::string> card_labels;  // "{adapter name} ({back end})"

    std::size_t card_count() const noexcept { return card_labels.size(); }

    // --- job slot (guarded by job_mutex_) ---
    std::optional<PoolJob> copy_job() const;
    // Stores the job as the newest connection's.
    void replace_job(PoolJob job);
    // Replaces target and zero_bits of the present job; false (and nothing changes) without one.
    bool retarget_job(const Hash256& share_target, std::uint32_t zero_bits);
    void clear_job();

    std::atomic<std::uint64_t> base_nonce{0};
    std::atomic<std::uint64_t> next_submit_id{10};  // ids 1 and 2 are subscribe and authorize
    std::atomic<std::uint64_t> verified_shares{0};
    std::atomic<std::uint64_t> submitted{0};
    std::atomic<std::uint64_t> accepted{0};
    std::atomic<std::uint64_t> rejected{0};
    std::atomic<std::uint64_t> low_diff_rejects{0};
    std::atomic<std::uint64_t> cpu_filtered{0};

    // --- writer slot (guarded by writer_mutex) ---
    // The sending side of the pool connection; absent while disconnected. send_line() holds
    // writer_mutex for the whole of one line.
    std::mutex writer_mutex;
    std::optional<FileDescriptor> writer;  // guarded by writer_mutex

    // The number of the newest connection stored: the one in writer while it is present.
    // Written under writer_mutex; atomic so that it can be read without it (a send to a pool
    // that stopped reading may hold the mutex for long).
    std::atomic<std::uint64_t> newest_connection{0};

    // Stores a new connection, closing the one still present, and gives it the next number
    // (1, 2, ...).
    std::uint64_t store_writer(FileDescriptor connection);
    // Closes the present connection and makes the slot absent.
    void clear_writer();

  private:
    mutable std::mutex job_mutex_;
    std::optional<PoolJob> job_;  // guarded by job_mutex_
};

}  // namespace vl
