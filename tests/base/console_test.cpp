#include "base/console.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// START_INSTANT is a reading of the clock it is set on, and every event line reads the time
// from that clock: a test that drives the clock drives the lines' times. Setting it again, on
// any clock, changes nothing. (No other test of this program sets it.)
TEST(LogLine, TimesComeFromTheClockTheStartInstantWasSetOn) {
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
