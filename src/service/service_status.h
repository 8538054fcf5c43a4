#pragma once

#include <string>

#include "model/miner_status.h"

namespace vl {

// The one line `systemctl status` shows for the miner, from a snapshot of its status:
// "2 of 2 cards mining, 56.5 MH/s, 1,234 shares accepted, 0 rejected, pool connected"; cards in
// other states and a pool that is not connected are named.
std::string service_status_text(const StatusSnapshot& status);

}  // namespace vl
