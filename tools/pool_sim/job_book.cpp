#include "pool_sim/job_book.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace vl::sim {
namespace {

std::uint64_t nonce_key(const NonceBytes& nonce) {
    std::uint64_t key = 0;
    for (std::size_t i = nonce.size(); i-- > 0;) key = (key << 8) | nonce[i];
    return key;
}

}  // namespace

std::string job_id_for(std::uint64_t sequence) {
    char text[24];
    std::snprintf(text, sizeof text, "j%08llx", static_cast<unsigned long long>(sequence));
    return text;
}

std::optional<std::uint64_t> job_sequence_of(std::string_view job_id) {
    if (job_id.size() < 2 || job_id.size() > 17 || job_id[0] != 'j') return std::nullopt;
    std::uint64_t sequence = 0;
    const char* end = job_id.data() + job_id.size();
    const auto [ptr, ec] = std::from_chars(job_id.data() + 1, end, sequence, 16);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    // Only the canonical spelling names a job.
    if (job_id_for(sequence) != job_id) return std::nullopt;
    return sequence;
}

std::string_view verdict_error(ShareVerdict verdict) {
    switch (verdict) {
        case ShareVerdict::accepted:
            return "";
        case ShareVerdict::job_not_found:
            return "job not found";
        case ShareVerdict::unknown_worker:
            return "unknown worker";
        case ShareVerdict::bad_nonce:
            return "invalid nonce";
        case ShareVerdict::low_difficulty:
            return "Low difficulty share";
        case ShareVerdict::duplicate:
            return "duplicate share";
    }
    return "rejected";
}

const Job& JobBook::add_job(Job job, Clock::time_point now) {
    if (!jobs_.empty()) jobs_.back().replaced_at = now;
    job.target_changed_at = now;
    job.easiest_target = job.target;
    job.previous_target.reset();
    jobs_.push_back(std::move(job));
    prune(now);
    return jobs_.back();
}

bool JobBook::set_target(const Target& target, Clock::time_point now) {
    if (jobs_.empty()) return false;
    Job& job = jobs_.back();
    if (job.target == target) return true;  // a repeat starts no new grace period
    job.previous_target = job.target;
    job.target = target;
    job.target_changed_at = now;
    job.easiest_target = std::max(job.easiest_target, target);
    return true;
}

void JobBook::prune(Clock::time_point now) {
    while (jobs_.size() > std::max<std::size_t>(keep_jobs_, 1)) jobs_.pop_front();
    while (!jobs_.empty() && jobs_.front().replaced_at &&
           now - *jobs_.front().replaced_at > grace_) {
        jobs_.pop_front();
    }
}

ShareCheck JobBook::check(std::string_view job_id, std::string_view nonce_text, bool worker_known,
                          std::uint64_t last_issued_sequence, Clock::time_point now) {
    prune(now);
    ShareCheck result;
    const auto job_it =
        std::find_if(jobs_.begin(), jobs_.end(), [&](const Job& job) { return job.id == job_id; });
    if (job_it == jobs_.end()) {
        const auto sequence = job_sequence_of(job_id);
        const bool issued = sequence && *sequence >= 1 && *sequence <= last_issued_sequence;
        result.verdict = ShareVerdict::job_not_found;
        result.stale = issued;
        result.invalid = !issued;
        return result;
    }
    Job& job = *job_it;
    result.stale = job.replaced_at.has_value();
    if (!worker_known) {
        result.verdict = ShareVerdict::unknown_worker;
        result.invalid = true;
        return result;
    }
    const auto nonce = decode_nonce(nonce_text);
    if (!nonce) {
        result.verdict = ShareVerdict::bad_nonce;
        result.invalid = true;
        return result;
    }
    result.nonce = nonce_key(*nonce);
    const Hash hash = hash_header(assemble_header(job.prefix, *nonce));
    const Target* judged_by = nullptr;
    if (meets_target(hash, job.target)) {
        judged_by = &job.target;
    } else if (job.previous_target && now - job.target_changed_at <= grace_ &&
               meets_target(hash, *job.previous_target)) {
        judged_by = &*job.previous_target;  // mined before the new target could arrive
    }
    if (judged_by == nullptr) {
        result.verdict = ShareVerdict::low_difficulty;
        result.invalid = !meets_target(hash, job.easiest_target);
        return result;
    }
    if (!job.accepted_nonces.insert(nonce_key(*nonce)).second) {
        result.verdict = ShareVerdict::duplicate;
        result.invalid = true;
        return result;
    }
    result.verdict = ShareVerdict::accepted;
    result.work = expected_hashes(*judged_by);
    return result;
}

}  // namespace vl::sim
