#include "base/console.h"

#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "base/terminal_text.h"

namespace vl {
namespace {

// START_INSTANT: the steady time of start_clock when it was set, in nanoseconds; INT64_MIN while
// unset. Both are written once on the main thread before any other thread exists (the clock
// first), read from every thread afterwards.
std::atomic<const Clock*> start_clock{nullptr};
std::atomic<std::int64_t> start_ns{INT64_MIN};

double elapsed_seconds() {
    const std::int64_t start = start_ns.load(std::memory_order_acquire);
    if (start == INT64_MIN) return 0.0;
    const auto since =
        start_clock.load(std::memory_order_relaxed)->steady() - std::chrono::nanoseconds(start);
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(since);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since - whole);
    return static_cast<double>(whole.count()) + static_cast<double>(nanos.count()) / 1e9;
}

// Serialises whole writes to standard output and standard error, which are often one pipe
// (2>&1): no text of ours lands inside a line of ours.
std::mutex console_mutex;
// Event lines dropped since the last one written, because standard output (a pipe or a
// socket) was not being read; guarded by console_mutex.
std::uint64_t lines_dropped = 0;
// The end of a line that a pipe or socket stopped taking part way through: it goes out before
// anything else, so that every line reaches the reader whole. Guarded by console_mutex.
std::string unfinished;
// Once the last line is written, nothing more goes to standard output; guarded by
// console_mutex.
bool stdout_ended = false;

// How long an event line waits for a pipe or socket that is full before it is dropped (or,
// once begun, left unfinished); once one was, the next ones do not wait, until the reader has
// caught up.
constexpr auto FULL_OUTPUT_WAIT = std::chrono::milliseconds(100);
// The last line (the run's totals on a stop signal) waits longer, behind or not: it is the one
// a reader looks for, and nothing waits behind it but the end of the process.
constexpr auto LAST_LINE_WAIT = std::chrono::milliseconds(2000);

// Whether standard output is a pipe or a socket: a reader that stops reading would hold up
// every thread that logs.
bool stdout_can_fill() {
    struct stat info {};
    return ::fstat(STDOUT_FILENO, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

// Writes all of text or gives up on the first real error (a closed pipe, a full disk): the
// rest of the text is dropped, never retried in a loop that could hang.
void write_all(int fd, std::string_view text) {
    const char* p = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (n == 0) return;
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Whether standard output takes a write now, or within `wait`.
bool stdout_ready(std::chrono::milliseconds wait) {
    pollfd ready{STDOUT_FILENO, POLLOUT, 0};
    return ::poll(&ready, 1, static_cast<int>(wait.count())) == 1 && (ready.revents & POLLOUT) != 0;
}

// Writes text to a pipe or socket that may fill, for as long as its reader takes a piece within
// `wait` of the one before; returns how much went out. Each piece is at most PIPE_BUF bytes and
// is written only once poll says the stream has room, which a pipe then takes in one write
// without blocking: a reader that stops mid-line holds nobody up, and the rest waits in
// `unfinished`.
std::size_t write_while_taken(std::string_view text, std::chrono::milliseconds wait) {
    std::size_t written = 0;
    while (written < text.size() && stdout_ready(wait)) {
        const std::size_t piece = std::min<std::size_t>(PIPE_BUF, text.size() - written);
        const ssize_t n = ::write(STDOUT_FILENO, text.data() + written, piece);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return text.size();  // a real error: the rest is given up, as write_all does
        written += static_cast<std::size_t>(n);
    }
    return written;
}

// Starts a line on a stream that may fill: false when not a byte of it could go out (it is
// dropped); otherwise whatever did not fit waits in `unfinished`.
bool start_line(std::string_view line, std::chrono::milliseconds wait) {
    const std::size_t written = write_while_taken(line, wait);
    if (written == 0) return false;
    unfinished.assign(line.substr(written));
    return true;
}

// An event line to a pipe or socket, with console_mutex held: the end of an unfinished line
// first, then the count of lines dropped meanwhile, then the line, each whole.
void write_to_filling_stdout(std::string_view line,
                             std::optional<std::chrono::milliseconds> wait_for_it) {
    const bool behind = lines_dropped > 0 || !unfinished.empty();
    const std::chrono::milliseconds wait =
        wait_for_it.value_or(behind ? std::chrono::milliseconds(0) : FULL_OUTPUT_WAIT);
    if (!unfinished.empty()) {
        unfinished.erase(0, write_while_taken(unfinished, wait));
        if (!unfinished.empty()) {
            ++lines_dropped;
            return;
        }
    }
    if (lines_dropped > 0) {
        const std::string note = format_event_line(
            elapsed_seconds(), std::to_string(lines_dropped) +
                                   " console line(s) dropped: standard output was not read");
        if (!start_line(note, wait)) {
            ++lines_dropped;
            return;
        }
        lines_dropped = unfinished.empty() ? 0 : 1;  // this line, when the note did not fit
        if (lines_dropped > 0) return;
    }
    if (!start_line(line, wait)) ++lines_dropped;
}

// One event line, with console_mutex held; `wait` replaces the waits of an ordinary line for a
// pipe or socket that is full.
void write_event_line(const std::string& line,
                      std::optional<std::chrono::milliseconds> wait = std::nullopt) {
    if (stdout_ended) return;
    if (!stdout_can_fill()) {
        write_all(STDOUT_FILENO, line);
        return;
    }
    // A pipe or socket whose reader has stopped: the line is dropped rather than left to hold
    // this thread (and, through the lock, every other) for as long as the reader sleeps.
    write_to_filling_stdout(line, wait);
}

}  // namespace

double seconds_since_start() {
    return elapsed_seconds();
}

void set_start_instant(const Clock& clock) {
    const Clock* unset = nullptr;
    if (!start_clock.compare_exchange_strong(unset, &clock, std::memory_order_acq_rel)) return;
    start_ns.store(clock.steady().count(), std::memory_order_release);
}

std::optional<std::chrono::nanoseconds> start_instant() {
    const std::int64_t start = start_ns.load(std::memory_order_acquire);
    if (start == INT64_MIN) return std::nullopt;
    return std::chrono::nanoseconds(start);
}

std::string format_event_line(double seconds, std::string_view message) {
    // glibc's printf converts the exact binary value and breaks exact ties to even.
    const int n = std::snprintf(nullptr, 0, "[+%7.1fs] ", seconds);
    std::string line(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::snprintf(line.data(), line.size() + 1, "[+%7.1fs] ", seconds);
    // Messages carry what peers sent (a pool's job id, its verdict lines): the one place where
    // every line passes is where their control characters are made harmless.
    line.append(terminal_safe(message));
    line.push_back('\n');
    return line;
}

void log_line(std::string_view message) {
    const std::string line = format_event_line(elapsed_seconds(), message);
    std::lock_guard lock(console_mutex);
    write_event_line(line);
}

void log_last_line(std::string_view message) {
    const std::string line = format_event_line(elapsed_seconds(), message);
    std::lock_guard lock(console_mutex);
    write_event_line(line, LAST_LINE_WAIT);
    stdout_ended = true;
}

void write_stdout(std::string_view text) {
    std::lock_guard lock(console_mutex);
    if (stdout_ended) return;
    write_all(STDOUT_FILENO, std::exchange(unfinished, {}));
    write_all(STDOUT_FILENO, text);
}

void write_stderr(std::string_view text) {
    std::lock_guard lock(console_mutex);
    write_all(STDERR_FILENO, text);
}

}  // namespace vl
