#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "model/miner_status.h"
#include "pool/pool_link.h"

namespace vl {

inline constexpr std::uint64_t FIRST_RECONNECT_DELAY_SECONDS = 2;
inline constexpr std::uint64_t MAX_RECONNECT_DELAY_SECONDS = 30;

// 2, 4, 8, 16, 30, 30, ...: doubled after every session, capped, never set back.
std::uint64_t next_reconnect_delay(std::uint64_t delay_seconds);

// One pool session from connection to loss; returns why it ended.
using SessionRunner = std::function<std::string()>;

// Runs sessions one after another: logs why each ended (also in the status), drops its
// connection from the link, waits (on the status's clock) and tries again. Returns only when
// `sessions` sessions have run (tests); 0 means for ever.
void run_connection_loop(PoolLink& link, MinerStatus& status, const SessionRunner& run_one,
                         std::uint64_t sessions = 0);

}  // namespace vl
