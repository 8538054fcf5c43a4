#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "model/file_descriptor.h"
#include "model/miner_status.h"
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
// Its MinerStatus part (names, counters, states, pool and job status, rates) is all that a
// reader of the miner's state is given; the job slot, the writer slot and the request
// numbering below are for the threads that mine and talk to the pool.
class MinerShared : public MinerStatus {
  public:
    MinerShared(std::string worker_name, std::string devfee_worker_name,
                std::vector<std::string> labels, std::vector<std::string> pci_addresses = {});
    MinerShared(const MinerShared&) = delete;
    MinerShared& operator=(const MinerShared&) = delete;

    const MinerStatus& status() const noexcept { return *this; }

    // --- job slot (guarded by job_mutex_) ---
    std::optional<PoolJob> copy_job() const;
    // Stores the job as the newest connection's; the height is the pool's, when it gave one.
    void replace_job(PoolJob job, std::optional<std::uint64_t> height = std::nullopt);
    // Replaces target and zero_bits of the present job; false (and nothing changes) without one.
    bool retarget_job(const Hash256& share_target, std::uint32_t zero_bits);
    void clear_job();

    std::atomic<std::uint64_t> base_nonce{0};
    std::atomic<std::uint64_t> next_submit_id{10};  // ids 1 and 2 are subscribe and authorize
    std::atomic<std::uint64_t> verified_shares{0};

    // Which card sent which submit request, so that the pool's verdict (which names only the
    // request id) can be counted for that card. Bounded: the oldest requests are forgotten
    // first, so a pool that never answers costs at most SUBMIT_LEDGER_SIZE entries.
    static constexpr std::size_t SUBMIT_LEDGER_SIZE = 4096;
    void remember_submit(std::uint64_t request_id, std::uint64_t card_index);
    // The card of a request still remembered, which is forgotten then; nullopt otherwise.
    std::optional<std::uint64_t> take_submit(std::uint64_t request_id);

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

    std::mutex ledger_mutex_;
    std::map<std::uint64_t, std::uint64_t> ledger_;  // request id -> card; guarded by ledger_mutex_
};

}  // namespace vl
