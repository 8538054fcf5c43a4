#include "base/console.h"

#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <mutex>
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

std::mutex stdout_mutex;  // serialises whole writes to standard output
// Event lines dropped since the last one written, because standard output (a pipe or a
// socket) was not being read; guarded by stdout_mutex.
std::uint64_t lines_dropped = 0;
std::mutex stderr_mutex;  // serialises whole writes to standard error

// How long an event line waits for a pipe or socket that is full before it is dropped; once
// one was dropped the next ones do not wait, until the reader has caught up.
constexpr int FULL_OUTPUT_WAIT_MILLISECONDS = 100;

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

// A line of at most PIPE_BUF bytes, which a pipe with room takes in one write, never in part:
// a longer one is cut (at the start of a UTF-8 character) and ends in " ...".
std::string fit_for_one_write(std::string line) {
    if (line.size() <= PIPE_BUF) return line;
    std::size_t end = PIPE_BUF - 5;  // room for " ..." and the line feed
    while (end > 0 && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) --end;
    line.resize(end);
    line += " ...\n";
    return line;
}

// Whether standard output takes a write now, or within `milliseconds`.
bool stdout_ready(int milliseconds) {
    pollfd ready{STDOUT_FILENO, POLLOUT, 0};
    return ::poll(&ready, 1, milliseconds) == 1 && (ready.revents & POLLOUT) != 0;
}

double elapsed_seconds() {
    const std::int64_t start = start_ns.load(std::memory_order_acquire);
    if (start == INT64_MIN) return 0.0;
    const auto since =
        start_clock.load(std::memory_order_relaxed)->steady() - std::chrono::nanoseconds(start);
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(since);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since - whole);
    return static_cast<double>(whole.count()) + static_cast<double>(nanos.count()) / 1e9;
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
    std::lock_guard lock(stdout_mutex);
    if (!stdout_can_fill()) {
        write_all(STDOUT_FILENO, line);
        return;
    }
    // A pipe or socket whose reader has stopped: the line is dropped rather than left to hold
    // this thread (and, through the lock, every other) for as long as the reader sleeps.
    if (!stdout_ready(lines_dropped > 0 ? 0 : FULL_OUTPUT_WAIT_MILLISECONDS)) {
        ++lines_dropped;
        return;
    }
    if (lines_dropped > 0) {
        write_all(STDOUT_FILENO,
                  format_event_line(elapsed_seconds(),
                                    std::to_string(lines_dropped) +
                                        " console line(s) dropped: standard output was not read"));
        lines_dropped = 0;
        if (!stdout_ready(0)) {
            lines_dropped = 1;
            return;
        }
    }
    write_all(STDOUT_FILENO, fit_for_one_write(line));
}

void write_stdout(std::string_view text) {
    std::lock_guard lock(stdout_mutex);
    write_all(STDOUT_FILENO, text);
}

void write_stderr(std::string_view text) {
    std::lock_guard lock(stderr_mutex);
    write_all(STDERR_FILENO, text);
}

}  // namespace vl
