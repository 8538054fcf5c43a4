#pragma once

#include <string>

#include "model/miner_status.h"

namespace vl {

// The one line `systemctl status` shows for the miner, from a snapshot of its status:
// "2 of 2 cards mining, 56.5 MH/s, 1,234 shares accepted, 0 rejected, pool connected"; cards in
// other states are named, and a pool that is not working says why, in the words of /health
// ("worker refused by the pool: unknown worker", "pool connected, no answer for 12 s", ...),
// as terminal_safe leaves the pool's words.
std::string service_status_text(const StatusSnapshot& status);

}  // namespace vl
