#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "model/miner_status.h"

namespace vl {

// The pool as an operator needs to hear of it, from one snapshot: connected and working, or
// why not. The status endpoint's /health and /summary and the service manager's status line
// all say it in these words.
enum class PoolCondition {
    not_connected,
    refused,  // the pool refused the worker: it will not take its shares
    // connected, but shares have waited POOL_NOT_ANSWERING_AFTER or longer for a verdict (or to
    // be sent at all): a pool that hangs, or stopped reading
    not_answering,
    no_answer,  // connected, the subscribe or authorize request unanswered, no job
    no_job,     // connected and answered, no job yet
    working,    // connected, with a job
    benchmark,  // none: --benchmark mines a job of its own
};

struct PoolState {
    PoolCondition condition = PoolCondition::not_connected;
    // One line: "pool connected", "pool not connected (EOF during subscribe: receive time-out
    // after 300 s)", "worker refused by the pool: unknown worker", "pool connected, no answer
    // for 12 s", "pool connected, no job for 40 s", "pool not answering: 12 shares without a
    // verdict for 31 s".
    std::string text;
};

// A verdict this late is no longer slow: the pool is not answering.
inline constexpr std::chrono::seconds POOL_NOT_ANSWERING_AFTER{30};

PoolState judge_pool(const StatusSnapshot& status);

// "authorized", "refused", "pending".
std::string_view authorization_name(Authorization authorization);

}  // namespace vl
