#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "pool_sim/work.h"

namespace vl::sim {

using Clock = std::chrono::steady_clock;

// Job ids carry a run-wide sequence number, so an id that was once handed out can be told
// from one that never was, even after its job is gone.
std::string job_id_for(std::uint64_t sequence);
std::optional<std::uint64_t> job_sequence_of(std::string_view job_id);

struct Job {
    std::uint64_t sequence = 0;
    std::string id;
    HeaderPrefix prefix{};
    std::uint64_t height = 0;
    Target target{};
    // The target in force before the last set_target, honoured for the grace period after it.
    std::optional<Target> previous_target;
    Clock::time_point target_changed_at{};
    Target easiest_target{};  // the largest target the job ever had
    std::optional<Clock::time_point> replaced_at;
    std::unordered_set<std::uint64_t> accepted_nonces;
};

enum class ShareVerdict {
    accepted,
    job_not_found,
    unknown_worker,
    bad_nonce,
    low_difficulty,
    duplicate
};

// The pool's answer text for a rejected share.
std::string_view verdict_error(ShareVerdict verdict);

struct ShareCheck {
    ShareVerdict verdict = ShareVerdict::job_not_found;
    bool stale = false;       // for a job already replaced (or expired) when the share came
    bool invalid = false;     // no race explains it: the miner sent something wrong
    double work = 0;          // mean hashes this accepted share stands for
    std::uint64_t nonce = 0;  // the share's nonce, once it could be read
};

// The jobs one connection may still submit against. The newest job is current; a replaced
// job stays valid for the grace period, and at most keep_jobs jobs are kept.
class JobBook {
  public:
    JobBook(std::size_t keep_jobs, Clock::duration grace) : keep_jobs_(keep_jobs), grace_(grace) {}

    const Job& add_job(Job job, Clock::time_point now);
    // Changes the current job's target; false when there is no job yet.
    bool set_target(const Target& target, Clock::time_point now);
    ShareCheck check(std::string_view job_id, std::string_view nonce_text, bool worker_known,
                     std::uint64_t last_issued_sequence, Clock::time_point now);

    const Job* current() const { return jobs_.empty() ? nullptr : &jobs_.back(); }
    std::size_t size() const { return jobs_.size(); }

  private:
    void prune(Clock::time_point now);

    std::size_t keep_jobs_;
    Clock::duration grace_;
    std::deque<Job> jobs_;  // oldest first
};

}  // namespace vl::sim
