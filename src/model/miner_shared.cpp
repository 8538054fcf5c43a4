#include "model/miner_shared.h"

namespace vl {

MinerShared::MinerShared(std::string worker_name, std::string devfee_worker_name,
                         std::vector<std::string> labels)
    : worker(std::move(worker_name)),
      devfee_worker(std::move(devfee_worker_name)),
      hash_counts(std::make_unique<std::atomic<std::uint64_t>[]>(labels.size())),
      card_labels(std::move(labels)) {}

std::optional<PoolJob> MinerShared::copy_job() const {
    std::lock_guard lock(job_mutex_);
    return job_;
}

void MinerShared::replace_job(PoolJob job) {
    job.connection = newest_connection.load();
    std::lock_guard lock(job_mutex_);
    job_ = std::move(job);
}

bool MinerShared::retarget_job(const Hash256& share_target, std::uint32_t zero_bits) {
    std::lock_guard lock(job_mutex_);
    if (!job_) return false;
    job_->share_target = share_target;
    job_->zero_bits = zero_bits;
    return true;
}

void MinerShared::clear_job() {
    std::lock_guard lock(job_mutex_);
    job_.reset();
}

std::uint64_t MinerShared::store_writer(FileDescriptor connection) {
    std::lock_guard lock(writer_mutex);
    writer = std::move(connection);  // the old descriptor, if any, closes here
    const std::uint64_t number = newest_connection.load() + 1;
    newest_connection.store(number);
    return number;
}

void MinerShared::clear_writer() {
    std::lock_guard lock(writer_mutex);
    writer.reset();
}

}  // namespace vl
