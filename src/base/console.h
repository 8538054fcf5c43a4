#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "base/clock.h"

// Console output of the miner. Event lines carry the time since START_INSTANT; every write of
// this module goes out whole, under one lock, straight to the file descriptor (nothing is
// buffered, so nothing needs flushing and nothing interleaves).
namespace vl {

// Sets START_INSTANT to now on `clock`, which every event line then reads its time from (the
// program's one clock, real_clock; it outlives every thread); later calls change nothing.
void set_start_instant(const Clock& clock);

// START_INSTANT as the steady time of the clock it was set on; none while unset.
std::optional<std::chrono::nanoseconds> start_instant();

// Seconds since START_INSTANT (0 while it is unset), as the event lines show them.
double seconds_since_start();

// "[+{:7.1}s] {}\n": seconds with one decimal (exact ties to even), right-aligned in 7 columns;
// the message as terminal_safe gives it, so that no control character of a peer's text reaches
// the terminal.
std::string format_event_line(double seconds, std::string_view message);

// Writes one event line to standard output.
// Every line goes out whole, however long. When standard output is a pipe or a socket whose
// reader has stopped, a line waits at most 100 ms and is then dropped (the next ones at once,
// until the reader reads again; then how many were dropped is said); a line the reader stopped
// taking part way through is finished before anything else is written.
void log_line(std::string_view message);

// Writes the process's last event line: every event line and standard output text after it is
// dropped, so that it stays the last line while the process ends (threads that are still
// logging cannot come after it). On a pipe or socket that is full it waits up to 2 s for each
// piece the reader takes, even when lines were dropped just before: it is dropped only when
// the reader takes nothing for that long.
void log_last_line(std::string_view message);

// Plain output without the time prefix (version text, banner; usage and errors on stderr).
// A stream that cannot be written drops the text: the miner has no error path for its console.
void write_stdout(std::string_view text);
void write_stderr(std::string_view text);

}  // namespace vl
