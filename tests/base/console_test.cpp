#include "base/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/stdout_capture.h"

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
        // START_INSTANT is never set in this test program: every line shows 0.0 s.
        ASSERT_EQ(line.substr(0, 12), "[+    0.0s] ");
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

}  // namespace
}  // namespace vl
