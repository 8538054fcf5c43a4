// Hostile clients against the status endpoint of a running loopback miner. After each attack
// the miner still mines, the endpoint answers again within its time-out, and the process's
// descriptors and resident memory are back near where they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "api/api_miner.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using test::http_exchange;
using test::http_request;

// libmicrohttpd's per-connection time-out (API_CONNECTION_TIMEOUT_SECONDS) and some slack.
constexpr auto ENDPOINT_TIMEOUT = 5s;
constexpr std::size_t RSS_SLACK_KB = 16 * 1024;
// AddressSanitizer keeps freed memory in quarantine and the mining card's memory grows under it
// for its own reasons: resident memory says nothing about the endpoint there (descriptors do).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool RESIDENT_MEMORY_TELLS = false;
#else
constexpr bool RESIDENT_MEMORY_TELLS = true;
#endif

struct Baseline {
    std::size_t fds = 0;
    std::size_t rss_kb = 0;
};

class ApiHostile : public ::testing::Test {
  protected:
    ApiHostile() {
        // A few ordinary requests first, so that whatever the server allocates once is counted.
        for (int i = 0; i < 5; ++i) http_request(rig.port, "GET", "/metrics");
        baseline.fds = test::open_descriptors(rig.miner->pid());
        baseline.rss_kb = test::resident_kilobytes(rig.miner->pid());
    }

    ~ApiHostile() override {
        rig.miner->stop(SIGKILL);
        rig.sim->stop(SIGTERM);
    }

    // The checks after an attack: the endpoint answers within its time-out, the card keeps
    // covering nonces, the process lives, and descriptors and memory come back.
    void expect_recovered(const char* attack) {
        SCOPED_TRACE(attack);
        const auto started = std::chrono::steady_clock::now();
        std::optional<test::HttpReply> reply;
        while (std::chrono::steady_clock::now() - started < ENDPOINT_TIMEOUT + 2s) {
            reply = http_request(rig.port, "GET", "/health", 1s);
            if (reply) break;
        }
        ASSERT_TRUE(reply) << "the endpoint did not answer again";
        const double answered =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(reply->status, 200) << reply->body;
        // The page and the documents answer whole again too.
        for (const char* path : {"/", "/app.js", "/history", "/summary"}) {
            const auto again = http_request(rig.port, "GET", path, 2s);
            ASSERT_TRUE(again) << path;
            EXPECT_EQ(again->status, 200) << path;
            EXPECT_NE(again->head.find("X-Content-Type-Options: nosniff"), std::string::npos)
                << path;
        }
        // The card moves on (a batch ends early at every share, so give it a few seconds).
        const std::uint64_t before = rig.nonces();
        std::uint64_t after = before;
        for (int i = 0; i < 40 && after <= before; ++i) {
            std::this_thread::sleep_for(250ms);
            after = rig.nonces();
        }
        EXPECT_GT(after, before) << "the card stopped mining";
        ASSERT_TRUE(rig.miner->running());
        EXPECT_EQ(::kill(rig.miner->pid(), 0), 0) << "the miner is gone";

        // Descriptors close as the server times the connections out.
        std::size_t fds = 0;
        std::size_t rss = 0;
        const auto deadline = std::chrono::steady_clock::now() + ENDPOINT_TIMEOUT + 3s;
        do {
            fds = test::open_descriptors(rig.miner->pid());
            rss = test::resident_kilobytes(rig.miner->pid());
            if (fds <= baseline.fds &&
                (!RESIDENT_MEMORY_TELLS || rss <= baseline.rss_kb + RSS_SLACK_KB)) {
                break;
            }
            std::this_thread::sleep_for(250ms);
        } while (std::chrono::steady_clock::now() < deadline);
        std::cout << attack << ": answered again after " << answered << " s; descriptors "
                  << baseline.fds << " -> " << fds << ", resident " << baseline.rss_kb << " kB -> "
                  << rss << " kB\n";
        EXPECT_LE(fds, baseline.fds);
        if (RESIDENT_MEMORY_TELLS) {
            EXPECT_LE(rss, baseline.rss_kb + RSS_SLACK_KB);
        }
    }

    test::ApiMiner rig{{"--zero-bits", "20"}};
    Baseline baseline;
};

TEST_F(ApiHostile, TwoHundredIdleConnectionsHeld) {
    std::vector<int> held;
    for (int i = 0; i < 200; ++i) {
        const int fd = test::connect_loopback(rig.port);
        if (fd >= 0) held.push_back(fd);
    }
    EXPECT_GE(held.size(), 16u);  // at least as many as the server serves at once
    // Held past the server's time-out: the miner's own report comes regardless.
    const auto report = rig.miner->wait_for_line_containing("| total ", 15s);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->find("[gpu0] 0 MH/s"), std::string::npos) << *report;
    std::cout << "while 200 connections were held: " << *report << "\n";
    for (int fd : held) ::close(fd);
    expect_recovered("200 idle connections");
}

TEST_F(ApiHostile, OneMebibyteRequestLine) {
    const std::string request = "GET /" + std::string(1 << 20, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n";
    const auto reply = http_exchange(rig.port, request, 10s);
    if (reply) {
        EXPECT_GE(reply->status, 400) << reply->head;
        std::cout << "1 MiB request line: " << reply->head.substr(0, reply->head.find('\r')) << "\n";
    } else {
        std::cout << "1 MiB request line: connection closed without a reply\n";
    }
    // The same size as a header, on every kind of path.
    for (const char* path : {"/summary", "/history", "/"}) {
        const std::string header = std::string("GET ") + path +
                                   " HTTP/1.1\r\nX-Long: " + std::string(1 << 20, 'b') + "\r\n\r\n";
        const auto header_reply = http_exchange(rig.port, header, 10s);
        if (header_reply) {
            EXPECT_GE(header_reply->status, 400) << path << "\n" << header_reply->head;
        }
    }
    expect_recovered("1 MiB request line");
}

TEST_F(ApiHostile, GarbageBytes) {
    std::mt19937 random(17);
    for (int round = 0; round < 20; ++round) {
        std::string junk(64 * 1024, '\0');
        for (char& c : junk) c = static_cast<char>(random());
        const auto reply = http_exchange(rig.port, junk, 3s);
        if (reply) {
            EXPECT_GE(reply->status, 400) << reply->head;
        }
    }
    for (const std::string& junk :
         {std::string("\r\n\r\n\r\n"), std::string("GET\r\n\r\n"),
          std::string("GET /summary HTTP/9.9\r\n\r\n"), std::string("GET /summary\r\n\r\n"),
          std::string("GET / HTTP/9.9\r\n\r\n"), std::string("GET /history\r\n\r\n"),
          std::string("GET /%2e%2e/app.js HTTP/1.1\r\n\r\n"),
          std::string("GET /app.js\0/../summary HTTP/1.1\r\n\r\n", 36),
          std::string("GET /summary HTTP/1.1\r\nContent-Length: -5\r\n\r\n"),
          std::string("GET /summary HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"),
          std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)}) {
        const auto reply = http_exchange(rig.port, junk, 3s);
        if (reply) {
            EXPECT_NE(reply->status, 0);
        }
    }
    expect_recovered("garbage bytes");
}

// A request every millisecond. 3 s by default; VL_API_FLOOD_SECONDS=30 runs the full form.
TEST_F(ApiHostile, RequestFlood) {
    const char* configured = std::getenv("VL_API_FLOOD_SECONDS");
    const int seconds = configured != nullptr ? std::atoi(configured) : 3;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    auto next = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    std::size_t answered = 0;
    const char* paths[] = {"/summary", "/metrics", "/health", "/history", "/", "/app.js"};
    while (std::chrono::steady_clock::now() < end) {
        const auto reply = http_request(rig.port, "GET", paths[sent % std::size(paths)], 2s);
        ++sent;
        if (reply && reply->status == 200) ++answered;
        next += 1ms;
        std::this_thread::sleep_until(next);
    }
    std::cout << "flood of " << seconds << " s: " << sent << " requests, " << answered
              << " answered 200\n";
    EXPECT_GT(answered, sent / 2);
    expect_recovered("request flood");
}

// What a flood costs the mining rate: the miner's own 10 s rate, from reports with and without a
// flood of a request per millisecond, the rounds alternated. A measurement, not a check: it runs
// only with VL_API_FLOOD_MEASURE=ROUNDS and prints its figures.
TEST(ApiFloodCost, MiningRateWithAndWithoutAFlood) {
    const char* configured = std::getenv("VL_API_FLOOD_MEASURE");
    if (configured == nullptr) GTEST_SKIP() << "set VL_API_FLOOD_MEASURE=ROUNDS to measure";
    const int rounds = std::max(1, std::atoi(configured));
    test::ApiMiner rig{{"--zero-bits", "20"}};
    ASSERT_TRUE(rig.miner->wait_for_line_anywhere("| total ", 20s));  // skip the warm-up report

    // The 10 s rate of the next report, in H/s, read from the status right after it.
    const auto next_report_rate = [&rig]() -> double {
        if (!rig.miner->wait_for_line_containing("| total ", 20s)) return -1.0;
        const auto s = rig.summary(10s);
        return s.is_object() ? s["totals"]["rates"]["10s"].get<double>() : -1.0;
    };
    std::vector<double> quiet, flooded;
    std::size_t requests = 0;
    for (int round = 0; round < rounds; ++round) {
        next_report_rate();  // a report that may straddle the change
        quiet.push_back(next_report_rate());
        std::atomic<bool> flooding{true};
        std::thread flood([&] {
            auto next = std::chrono::steady_clock::now();
            while (flooding) {
                http_request(rig.port, "GET", requests % 2 ? "/metrics" : "/summary", 2s);
                ++requests;
                next += 1ms;
                std::this_thread::sleep_until(next);
            }
        });
        next_report_rate();
        flooded.push_back(next_report_rate());
        flooding = false;
        flood.join();
    }
    const auto mean = [](const std::vector<double>& v) {
        double sum = 0;
        for (double x : v) sum += x;
        return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
    };
    std::cout << "quiet 10 s rates (MH/s):";
    for (double r : quiet) std::cout << " " << r / 1e6;
    std::cout << "\nflooded 10 s rates (MH/s):";
    for (double r : flooded) std::cout << " " << r / 1e6;
    std::cout << "\nmean quiet " << mean(quiet) / 1e6 << " MH/s, mean flooded " << mean(flooded) / 1e6
              << " MH/s, cost " << 100.0 * (1.0 - mean(flooded) / mean(quiet)) << " %, "
              << requests << " requests\n";
    EXPECT_GT(mean(quiet), 0.0);
    rig.miner->stop(SIGKILL);
    rig.sim->stop(SIGTERM);
}

}  // namespace
}  // namespace vl
