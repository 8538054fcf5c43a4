#pragma once

#include <csignal>
#include <functional>
#include <string>

#include "base/result.h"

namespace vl {

// SIGINT, SIGTERM and SIGHUP (a closed terminal or screen session), taken by a thread of their
// own rather than a handler: the thread writes the run's last line and then ends the process by
// the same signal, with its default action, so that the exit status is what the signal alone
// would have given (killed by SIGTERM, say). Nothing is written from inside a handler.

inline constexpr int STOP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};

// The last line's text for a signal; empty for none.
using LastLine = std::function<std::string(int signal_number)>;

// Blocks the stop signals in the calling thread, so that every thread started after it (the
// driver's included) leaves them to the waiting thread, and starts that thread. Call before
// any other thread exists. A signal ignored when the program started (SIGINT for a shell's
// background job, SIGHUP under nohup) stays ignored.
Result<void> take_stop_signals();

// What the waiting thread writes before it ends the process; until this is called, a stop
// signal ends it with no line (start-up has nothing to sum up yet).
void set_last_line(LastLine last_line);

}  // namespace vl
