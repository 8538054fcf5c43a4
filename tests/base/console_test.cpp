#include "base/console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace vl {
namespace {

TEST(EventLine, FormatsSecondsWithOneDecimalRightAligned) {
    struct Case {
        double seconds;
        std::string want;
    };
    const Case cases[] = {
        {0.0, "[+    0.0s] m\n"},
        {3.14, "[+    3.1s] m\n"},
        {59.96, "[+   60.0s] m\n"},
        {0.25, "[+    0.2s] m\n"},  // exact tie goes to the even digit
        {0.75, "[+    0.8s] m\n"},
        {12345.67, "[+12345.7s] m\n"},
        {1234567.8, "[+1234567.8s] m\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(format_event_line(c.seconds, "m"), c.want);
    EXPECT_EQ(format_event_line(1.0, ""), "[+    1.0s] \n");
}

// Captures standard output into a file for the duration of the object.
class StdoutCapture {
public:
    StdoutCapture() {
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        file_ = std::tmpfile();
        ::dup2(::fileno(file_), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }
    std::string finish() {
        restore();
        std::rewind(file_);
        std::string text;
        char buffer[4096];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text.append(buffer, n);
        return text;
    }

private:
    void restore() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDOUT_FILENO);
            ::close(saved_);
            saved_ = -1;
        }
    }
    int saved_ = -1;
    std::FILE* file_ = nullptr;
};

TEST(LogLine, ConcurrentLinesNeverMix) {
    const std::string a(3000, 'a');
    const std::string b(3000, 'b');
    constexpr int per_thread = 400;
    StdoutCapture capture;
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

TEST(LogLine, SinkTakesWholeLinesFromEveryThreadAndCanBeRemoved) {
    std::vector<std::string> captured;  // written by the sink, under the console lock
    const LineSink previous =
        set_line_sink([&captured](std::string_view line) { captured.emplace_back(line); });
    EXPECT_FALSE(previous);  // standard output until now
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 100; ++i) log_line("thread " + std::to_string(t));
        });
    }
    for (auto& thread : threads) thread.join();
    const LineSink mine = set_line_sink({});
    EXPECT_TRUE(mine);

    ASSERT_EQ(captured.size(), 400u);
    int per_thread[4] = {};
    for (const std::string& line : captured) {
        ASSERT_EQ(line.substr(0, 12), "[+    0.0s] ");
        ASSERT_EQ(line.back(), '\n');
        ASSERT_EQ(line.size(), 12u + 8u + 1u) << line;
        ++per_thread[line[19] - '0'];
    }
    for (int count : per_thread) EXPECT_EQ(count, 100);

    // With the sink removed, lines go to standard output again and the old sink sees nothing.
    StdoutCapture capture;
    log_line("after");
    EXPECT_EQ(capture.finish(), "[+    0.0s] after\n");
    EXPECT_EQ(captured.size(), 400u);
}

}  // namespace
}  // namespace vl
