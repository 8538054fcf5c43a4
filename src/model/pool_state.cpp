#include "model/pool_state.h"

#include <cmath>

namespace vl {
namespace {

std::string whole_seconds(double seconds) {
    return std::to_string(static_cast<long long>(std::floor(seconds > 0 ? seconds : 0))) + " s";
}

// Outside text (the pool's errors) on one line.
std::string one_line(std::string text) {
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    }
    return text;
}

}  // namespace

std::string_view authorization_name(Authorization authorization) {
    switch (authorization) {
        case Authorization::pending:
            return "pending";
        case Authorization::authorized:
            return "authorized";
        case Authorization::refused:
            return "refused";
    }
    return "pending";
}

PoolState judge_pool(const StatusSnapshot& s) {
    if (s.options.benchmark_seconds) {
        return {PoolCondition::benchmark,
                "no pool: a benchmark of " + std::to_string(*s.options.benchmark_seconds) + " s"};
    }
    const PoolStatus& pool = s.pool;
    if (!pool.connected) {
        std::string text = "pool not connected";
        if (!pool.last_error.empty()) {
            text += " (" + pool.last_error;
            if (!pool.last_error_detail.empty()) text += ": " + pool.last_error_detail;
            text += ")";
        }
        return {PoolCondition::not_connected, one_line(std::move(text))};
    }
    if (pool.authorization == Authorization::refused) {
        return {PoolCondition::refused, one_line("worker refused by the pool: " + pool.refusal)};
    }
    if (s.unanswered > 0 && s.oldest_unanswered_seconds >=
                                std::chrono::duration<double>(POOL_NOT_ANSWERING_AFTER).count()) {
        return {PoolCondition::not_answering,
                "pool not answering: " + std::to_string(s.unanswered) +
                    (s.unanswered == 1 ? " share" : " shares") + " without a verdict for " +
                    whole_seconds(s.oldest_unanswered_seconds)};
    }
    if (!s.job.present) {
        if (pool.phase == PoolPhase::receiving) {
            return {PoolCondition::no_job,
                    "pool connected, no job for " + whole_seconds(s.phase_seconds)};
        }
        return {PoolCondition::no_answer,
                "pool connected, no answer for " + whole_seconds(s.phase_seconds)};
    }
    return {PoolCondition::working, "pool connected"};
}

}  // namespace vl
