#include "bin/vl-gpu-miner/supervision.h"

#include <algorithm>
#include <chrono>

#include "base/console.h"

namespace vl {

std::uint64_t next_reconnect_delay(std::uint64_t delay_seconds) {
    return delay_seconds >= MAX_RECONNECT_DELAY_SECONDS / 2
               ? MAX_RECONNECT_DELAY_SECONDS
               : std::min(delay_seconds * 2, MAX_RECONNECT_DELAY_SECONDS);
}

void run_connection_loop(PoolLink& link, MinerStatus& status, const SessionRunner& run_one,
                         std::uint64_t sessions) {
    std::uint64_t delay = FIRST_RECONNECT_DELAY_SECONDS;
    for (std::uint64_t done = 0; sessions == 0 || done < sessions; ++done) {
        const std::string reason = run_one();
        status.note_session_ended(reason);
        log_line("connection error: " + reason);
        // From here on submissions fail at once as disconnected, until the next session
        // stores its connection. The job stays: the cards keep mining it meanwhile.
        link.clear_writer();
        // The shares that went out on it will have no verdict now.
        status.submits.end_connection(link.newest_connection());
        log_line("reconnecting in " + std::to_string(delay) + "s ...");
        status.clock().sleep(std::chrono::seconds(delay));
        delay = next_reconnect_delay(delay);
    }
}

}  // namespace vl
