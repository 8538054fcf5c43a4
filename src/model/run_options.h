#pragma once

#include <optional>

namespace vl {

// The options of the command line that the status shows (/summary's "options"), each with its
// default: the command line fills them as a part of its MinerConfig, and start-up hands them to
// the status once. An option that a user should see on a running miner declares its field here
// instead of in MinerConfig.
struct RunOptions {
    std::optional<unsigned> temp_limit;  // --temp-limit, degrees Celsius; absent: no limit
    // --exit-on-lost-card: a card lost for good ends the program (EXIT_LOST_CARD), so that a
    // service manager starts it again with a fresh driver state.
    bool exit_on_lost_card = false;
    // --pool-timeout: a session ends when a request (a share's submit included) has had no
    // answer, nothing has come from the pool, or a line has waited to be sent, for this many
    // seconds; absent: only the receive time-out of 300 s ends a silent session.
    std::optional<unsigned> pool_timeout;
    // --benchmark: no pool; every card mines a job of the miner's own for this many seconds,
    // then the program reports their figures and ends. Absent: the miner mines for the pool.
    std::optional<unsigned> benchmark_seconds;

    bool operator==(const RunOptions&) const = default;
};

}  // namespace vl
