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

// {"id":..,"method":"submit","params":{"worker":"..","job_id":"..","nonce":".."}}: the worker
// inserted verbatim (the command line admits no quote, backslash or control character in
// it), the job id as json_string_text leaves it.
std::string submit_request(std::uint64_t id, std::string_view worker, std::string_view job_id,
                           std::uint64_t nonce);

// A job id as the text between the quotes of a JSON string, changed only where it would not
// be one: the id is what the pool sent between its quotes, escapes and all, so a backslash
// that starts a valid escape (\" \\ \/ \b \f \n \r \t \uXXXX) stays and the pool reads back
// its own id; a backslash that starts none (the one before the quote of "q\"x", where the id
// ends, which would escape the submit's closing quote) becomes \\, a quote \", a control
// character \u00XX. The line then stays JSON, and the pool's verdict says whether it knows
// the id. Any other id is returned as it is.
std::string json_string_text(std::string_view job_id);

// Submits one verified nonce on the calling (mining) thread: takes its place in the dev-fee
// rotation and its request id before sending, then logs the submission or the drop and counts
// it in the status. A dropped share keeps its id and its rotation slot; nothing is retried.
// With `connection` (the job's, see PoolJob) the share goes out on that connection only and is
// dropped once it has gone.
void submit_share(PoolLink& link, MinerStatus& status, std::uint64_t card_index,
                  std::uint64_t nonce, std::string_view job_id,
                  std::optional<std::uint64_t> connection = std::nullopt);

}  // namespace vl
