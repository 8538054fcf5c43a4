#include "base/console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/own_process.h"
#include "support/stdout_capture.h"
#include "support/test_clock.h"

namespace vl {
namespace {

TEST(EventLine, FormatsSecondsWithOneDecimalRightAligned) {
    struct Case {
        double seconds;
        std::string want;
    };
    const Case cases[] = {
        {0.0, "[+    0.0s] m\n"},  {3.14, "[+    3.1s] m\n"},     {59.96, "[+   60.0s] m\n"},
        {0.25, "[+    0.2s] m\n"},  // exact tie goes to the even digit
        {0.75, "[+    0.8s] m\n"}, {12345.67, "[+12345.7s] m\n"}, {1234567.8, "[+1234567.8s] m\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_event_line(c.seconds, "m"), c.want);
    EXPECT_EQ(format_event_line(1.0, ""), "[+    1.0s] \n");
}

TEST(LogLine, ConcurrentLinesNeverMix) {
    const std::string a(3000, 'a');
    const std::string b(3000, 'b');
    constexpr int per_thread = 400;
    test::StdoutCapture capture;
    std::thread ta([&] {
        for (int i = 0; i < per_thread; ++i) log_line(a);
    });
    std::thread tb([&] {
        for (int i = 0; i < per_thread; ++i) log_line(b);
    });
    ta.join();
    tb.join();
    const std::string text = capture.finish();

    std::istringstream lines(text);
    std::string line;
    int count_a = 0;
    int count_b = 0;
    while (std::getline(lines, line)) {
        ASSERT_EQ(line.size(), 12u + 3000u) << line.substr(0, 40);
        ASSERT_TRUE(std::regex_match(line.substr(0, 12), std::regex(R"(\[\+ *\d+\.\ds\] )")))
            << line.substr(0, 40);
        const std::string body = line.substr(12);
        if (body == a) {
            ++count_a;
        } else if (body == b) {
            ++count_b;
        } else {
            FAIL() << "mixed line";
        }
    }
    EXPECT_EQ(count_a, per_thread);
    EXPECT_EQ(count_b, per_thread);
}

// Standard output a pipe of the given size for the duration of the object; its reading end is
// the test's, without blocking.
class StdoutPipe {
  public:
    explicit StdoutPipe(int size) {
        if (::pipe2(fds_, O_CLOEXEC) != 0) return;
        size_ = ::fcntl(fds_[1], F_SETPIPE_SZ, size);
        ::fcntl(fds_[0], F_SETFL, O_NONBLOCK);
        saved_ = ::dup(STDOUT_FILENO);
        ::dup2(fds_[1], STDOUT_FILENO);
    }
    ~StdoutPipe() {
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
        ::close(fds_[0]);
        ::close(fds_[1]);
    }
    int size() const { return size_; }
    // Everything the pipe holds now, appended to what was read before.
    const std::string& drain() {
        char buffer[65536];
        ssize_t n;
        while ((n = ::read(fds_[0], buffer, sizeof buffer)) > 0) {
            text_.append(buffer, static_cast<std::size_t>(n));
        }
        return text_;
    }

  private:
    int fds_[2] = {-1, -1};
    int saved_ = -1;
    int size_ = -1;
    std::string text_;
};

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A pool's long error text reaches a pipe whole: written in pieces, never cut at the size of
// one atomic write (PIPE_BUF).
// The last line stays last while other threads go on logging until the process ends (a stop
// signal's line, then the signal's end): in a child process of its own, since nothing of its
// standard output may follow.
TEST(LogLine, TheLastLineStaysLastWhileOtherThreadsLogOn) {
    EXPECT_EXIT(
        {
            test::StdoutCapture capture;
            std::atomic<bool> last_written{false};
            std::atomic<int> after = 0;  // lines a thread logged after the last one
            std::vector<std::thread> threads;
            for (int t = 0; t < 4; ++t) {
                // Each logs until it has logged 100 lines after the last one.
                threads.emplace_back([&] {
                    for (int late = 0; late < 100;) {
                        const bool is_late = last_written.load();
                        log_line("busy");
                        if (is_late) {
                            ++late;
                            ++after;
                        }
                    }
                });
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            log_last_line("the last");
            last_written = true;
            for (std::thread& thread : threads) thread.join();
            write_stdout("and no text either\n");
            const std::vector<std::string> lines = test::event_messages(capture.finish());
            const bool last = !lines.empty() && lines.back() == "the last";
            std::fprintf(stderr, "%zu lines, %d logged after the last, last \"%s\"\n", lines.size(),
                         after.load(), lines.empty() ? "" : lines.back().c_str());
            std::_Exit(last ? 0 : 1);
        },
        testing::ExitedWithCode(0), "logged after the last, last \"the last\"");
}

TEST(LogLine, ALineLongerThanOneAtomicWriteReachesThePipeWhole) {
    StdoutPipe pipe(1 << 20);
    if (pipe.size() < 400'000) GTEST_SKIP() << "this system gives no pipe of 1 MiB";
    const std::string error(5000, 'e');
    const std::string huge(300'000, 'h');
    log_line(error);
    log_line(huge);
    EXPECT_EQ(pipe.drain(), "[+    0.0s] " + error + "\n[+    0.0s] " + huge + "\n");
}

// A reader that stops in the middle of a long line holds nobody up: the line waits 100 ms, the
// lines after it are dropped at once, and once the reader reads again it gets the rest of that
// line, then how many were dropped, then the next lines; never a part of one.
TEST(LogLine, AReaderThatStopsMidLineGetsTheLineWholeAndTheDropsCounted) {
    StdoutPipe pipe(8192);
    ASSERT_EQ(pipe.size(), 8192) << "a pipe of two pages";
    const std::string first(20'000, 'a');
    log_line(first);  // two pages go out, then nobody reads
    log_line("dropped 1");
    log_line("dropped 2");
    int logged = 0;
    while (logged < 100 && !pipe.drain().ends_with(" tick " + std::to_string(logged - 1) + "\n")) {
        log_line("tick " + std::to_string(logged++));
    }
    const std::vector<std::string> lines = lines_of(pipe.drain());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[+    0.0s] " + first);
    std::uint64_t dropped = 0;
    std::vector<int> ticks;
    const std::string note = " console line(s) dropped: standard output was not read";
    for (std::size_t i = 1; i < lines.size(); ++i) {
        ASSERT_EQ(lines[i].substr(0, 12), "[+    0.0s] ") << lines[i];
        const std::string message = lines[i].substr(12);
        if (message.ends_with(note)) {
            dropped += std::stoull(message);
        } else {
            ASSERT_TRUE(message.starts_with("tick ")) << "a line cut: " << message;
            ticks.push_back(std::stoi(message.substr(5)));
            EXPECT_EQ(message, "tick " + std::to_string(ticks.back()));
        }
    }
    EXPECT_TRUE(std::is_sorted(ticks.begin(), ticks.end()));
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.back(), logged - 1);  // the console caught up: nothing is held back now
    EXPECT_GE(dropped, 2u);
    EXPECT_EQ(dropped + ticks.size(), 2u + static_cast<std::size_t>(logged));
}

// The last line is not dropped with the others when the console is behind: once the reader
// reads again (here 300 ms later, past the wait of an ordinary line) it gets the rest of the
// stalled line, the count of those dropped, then the last line. In a process of its own: after
// the last line the console writes nothing more.
TEST(LogLine, TheLastLineWaitsForAReaderThatWasBehind) {
    if (!test::in_own_process()) return test::run_in_own_process();
    StdoutPipe pipe(8192);
    ASSERT_EQ(pipe.size(), 8192) << "a pipe of two pages";
    const std::string first(20'000, 'a');
    log_line(first);  // two pages go out, then nobody reads
    log_line("dropped");
    std::atomic<bool> done{false};
    std::thread reader([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        while (!done) {
            pipe.drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    log_last_line("the last");
    done = true;
    reader.join();
    const std::vector<std::string> lines = lines_of(pipe.drain());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "[+    0.0s] " + first);
    EXPECT_EQ(lines[1], "[+    0.0s] 1 console line(s) dropped: standard output was not read");
    EXPECT_EQ(lines[2], "[+    0.0s] the last");
}

// START_INSTANT is a reading of the clock it is set on, and every event line reads the time
// from that clock: a test that drives the clock drives the lines' times. Setting it again, on
// any clock, changes nothing. Since it is set once for good, the test runs in a process of its
// own: it needs START_INSTANT unset at its start, and the other tests of this program, whose
// lines say "[+    0.0s]", need it unset throughout (none of them sets it).
TEST(LogLine, TimesComeFromTheClockTheStartInstantWasSetOn) {
    if (!test::in_own_process()) return test::run_in_own_process();
    // Both outlive the test: the console reads the clock for the rest of the program.
    static std::atomic<std::int64_t> now_ns{
        std::chrono::nanoseconds(std::chrono::hours(7)).count()};
    static test::TestClock clock;
    clock.now = [] { return std::chrono::nanoseconds(now_ns.load()); };
    const auto advance = [](std::chrono::nanoseconds by) { now_ns += by.count(); };

    set_start_instant(clock);
    EXPECT_EQ(start_instant(), std::optional(std::chrono::nanoseconds(std::chrono::hours(7))));
    test::StdoutCapture capture;
    log_line("at the start");
    advance(std::chrono::milliseconds(3140));
    log_line("later");
    set_start_instant(real_clock());
    advance(std::chrono::seconds(60));
    log_line("a minute on");
    EXPECT_EQ(capture.finish(),
              "[+    0.0s] at the start\n[+    3.1s] later\n[+   63.1s] a minute on\n");
    EXPECT_DOUBLE_EQ(seconds_since_start(), 63.14);
}

}  // namespace
}  // namespace vl
