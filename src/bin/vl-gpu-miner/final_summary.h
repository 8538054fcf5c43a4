#pragma once

#include <string>

#include "model/miner_status.h"

namespace vl {

// The last event line of a miner stopped by SIGINT, SIGTERM or SIGHUP: "stopping on SIGTERM
// after 2 h 5 min 12 s: 1,234 shares submitted, 1,229 accepted, 4 rejected, 1 without a verdict, 2
// dropped while disconnected; mean rate 21.34 MH/s". Without a verdict: the shares lost with
// their connection and those still waiting at the stop. The mean is over the whole run: every
// card's nonces divided by the uptime.
std::string format_final_summary(const StatusSnapshot& status, int signal_number);

}  // namespace vl
