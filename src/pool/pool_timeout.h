#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "model/miner_status.h"
#include "model/submit_ledger.h"

// --pool-timeout: a session that a pool leaves waiting ends, rather than at the receive
// time-out's 300 s only. The session thread looks before every wait for the pool's bytes (and
// at least once a second while it waits); the session then returns the reason, and its end
// shuts the connection down, which frees a mining thread blocked in a send.
namespace vl {

// What one look sees, in the status clock's steady time.
struct PoolTimeoutLook {
    std::chrono::nanoseconds now{0};
    std::chrono::nanoseconds last_line{0};  // the pool's last line, or the connection's start
    // The subscribe or authorize request that waits for its answer, and since when.
    std::string_view request;
    std::optional<std::chrono::nanoseconds> request_since;
    UnansweredShares shares;
};

// Why the session must end now, or nullopt. First a line that has waited `limit` to be sent,
// then a request without an answer for `limit` (a share's submit or the subscribe or authorize
// request), then nothing received for `limit`: "a submit line waiting 60 s to be sent
// (--pool-timeout 60)", "12 shares without a verdict for 60 s (--pool-timeout 60)", "the
// authorize request unanswered for 60 s (--pool-timeout 60)", "nothing received for 60 s
// (--pool-timeout 60)".
std::optional<std::string> pool_timeout_reason(const PoolTimeoutLook& look,
                                               std::chrono::seconds limit);

// How long until the first of those deadlines, at most `most`: the next look's wait.
std::chrono::nanoseconds until_next_deadline(const PoolTimeoutLook& look,
                                             std::chrono::seconds limit,
                                             std::chrono::nanoseconds most);

// One session's watch: the session notes its requests and the pool's lines; the reader asks
// before each wait.
class PoolTimeout {
  public:
    PoolTimeout(std::chrono::seconds limit, const MinerStatus& status);

    void note_request(std::string_view request);  // sent now; it waits for its answer
    void note_answered();                         // the awaited answer came
    void note_line();                             // a line came from the pool

    // How long to wait for the pool's bytes before looking again; nullopt once the session
    // must end, with reason() saying why.
    std::optional<std::chrono::milliseconds> look();
    const std::string& reason() const { return reason_; }
    bool expired() const { return !reason_.empty(); }

  private:
    PoolTimeoutLook current() const;

    const std::chrono::seconds limit_;
    const MinerStatus& status_;
    std::chrono::nanoseconds last_line_;
    std::string_view request_;
    std::optional<std::chrono::nanoseconds> request_since_;
    std::string reason_;
};

}  // namespace vl
