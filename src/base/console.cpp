#include "base/console.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <utility>

namespace vl {
namespace {

using Clock = std::chrono::steady_clock;

// START_INSTANT as nanoseconds of the steady clock; INT64_MIN while unset. Written once on the
// main thread before any other thread exists, read from every thread afterwards.
std::atomic<Clock::rep> start_instant{INT64_MIN};

std::mutex stdout_mutex;  // serialises whole writes to standard output
LineSink line_sink;       // guarded by stdout_mutex; empty: event lines go to standard output
std::mutex stderr_mutex;  // serialises whole writes to standard error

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

double elapsed_seconds() {
    const Clock::rep start = start_instant.load(std::memory_order_acquire);
    if (start == INT64_MIN) return 0.0;
    const auto since = Clock::now().time_since_epoch() - Clock::duration(start);
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(since);
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(since - whole);
    return static_cast<double>(whole.count()) + static_cast<double>(nanos.count()) / 1e9;
}

}  // namespace

double seconds_since_start() {
    return elapsed_seconds();
}

void set_start_instant() {
    Clock::rep unset = INT64_MIN;
    start_instant.compare_exchange_strong(unset, Clock::now().time_since_epoch().count(),
                                          std::memory_order_acq_rel);
}

std::string format_event_line(double seconds, std::string_view message) {
    // glibc's printf converts the exact binary value and breaks exact ties to even.
    const int n = std::snprintf(nullptr, 0, "[+%7.1fs] ", seconds);
    std::string line(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) std::snprintf(line.data(), line.size() + 1, "[+%7.1fs] ", seconds);
    line.reserve(line.size() + message.size() + 1);
    line.append(message);
    line.push_back('\n');
    return line;
}

void log_line(std::string_view message) {
    const std::string line = format_event_line(elapsed_seconds(), message);
    std::lock_guard lock(stdout_mutex);
    if (line_sink) {
        line_sink(line);
    } else {
        write_all(STDOUT_FILENO, line);
    }
}

LineSink set_line_sink(LineSink sink) {
    std::lock_guard lock(stdout_mutex);
    return std::exchange(line_sink, std::move(sink));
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
