#include "model/miner_shared.h"

namespace vl {

MinerShared::MinerShared(std::string worker_name, std::string devfee_worker_name,
                         std::vector<std::string> labels, std::vector<std::string> pci_addresses)
    : MinerStatus(std::move(worker_name), std::move(devfee_worker_name), std::move(labels),
                  std::move(pci_addresses)) {}

std::optional<PoolJob> MinerShared::copy_job() const {
    std::lock_guard lock(job_mutex_);
    return job_;
}

void MinerShared::replace_job(PoolJob job, std::optional<std::uint64_t> height) {
    job.connection = newest_connection.load();
    const std::string id = job.job_id;
    const std::uint32_t zero_bits = job.zero_bits;
    {
        std::lock_guard lock(job_mutex_);
        job_ = std::move(job);
    }
    note_job(id, height, zero_bits);
}

bool MinerShared::retarget_job(const Hash256& share_target, std::uint32_t zero_bits) {
    {
        std::lock_guard lock(job_mutex_);
        if (!job_) return false;
        job_->share_target = share_target;
        job_->zero_bits = zero_bits;
    }
    note_zero_bits(zero_bits);
    return true;
}

void MinerShared::clear_job() {
    {
        std::lock_guard lock(job_mutex_);
        job_.reset();
    }
    note_no_job();
}

std::uint64_t MinerShared::store_writer(FileDescriptor connection) {
    std::uint64_t number = 0;
    {
        std::lock_guard lock(writer_mutex);
        writer = std::move(connection);  // the old descriptor, if any, closes here
        number = newest_connection.load() + 1;
        newest_connection.store(number);
    }
    note_connected(number);
    return number;
}

void MinerShared::clear_writer() {
    std::lock_guard lock(writer_mutex);
    writer.reset();
}

}  // namespace vl

namespace vl {

void MinerShared::remember_submit(std::uint64_t request_id, std::uint64_t card_index) {
    std::lock_guard lock(ledger_mutex_);
    ledger_[request_id] = card_index;
    // Ids only grow, so the smallest is the oldest request.
    while (ledger_.size() > SUBMIT_LEDGER_SIZE) ledger_.erase(ledger_.begin());
}

std::optional<std::uint64_t> MinerShared::take_submit(std::uint64_t request_id) {
    std::lock_guard lock(ledger_mutex_);
    const auto found = ledger_.find(request_id);
    if (found == ledger_.end()) return std::nullopt;
    const std::uint64_t card = found->second;
    ledger_.erase(found);
    return card;
}

}  // namespace vl
