#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/miner_status.h"
#include "pool/pool_link.h"

namespace vl {

// Every DEVFEE_INTERVAL-th verified share of the run, over all cards, goes to devfee_worker.
inline constexpr std::uint64_t DEVFEE_INTERVAL = 100;

// The nonce's 8 bytes in header order (little-endian) as 16 lower-case hex digits.
std::string nonce_hex(std::uint64_t nonce);

// {"id":..,"method":"submit","params":{"worker":"..","job_id":"..","nonce":".."}}, values
// inserted verbatim.
std::string submit_request(std::uint64_t id, std::string_view worker, std::string_view job_id,
                           std::uint64_t nonce);

// Submits one verified nonce on the calling (mining) thread: takes its place in the dev-fee
// rotation and its request id before sending, then logs the submission or the drop and counts
// it in the status. A dropped share keeps its id and its rotation slot; nothing is retried.
// With `connection` (the job's, see PoolJob) the share goes out on that connection only and is
// dropped once it has gone.
void submit_share(PoolLink& link, MinerStatus& status, std::uint64_t card_index,
                  std::uint64_t nonce, std::string_view job_id,
                  std::optional<std::uint64_t> connection = std::nullopt);

}  // namespace vl
