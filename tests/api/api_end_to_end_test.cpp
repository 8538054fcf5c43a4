// The status endpoint of a running loopback miner, over HTTP on loopback.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "api/api_miner.h"
#include "support/expected_agent.h"
#include "support/notify_listener.h"
#include "support/run_process.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test::http_exchange;
using test::http_request;

TEST(ApiEndToEnd, SummaryMetricsAndHealthOfARunningMiner) {
    test::ApiMiner rig;
    // After the first report the rates are there too.
    ASSERT_TRUE(rig.miner->wait_for_line_anywhere("| total ", 20s));
    const auto reply = http_request(rig.port, "GET", "/summary");
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_NE(reply->head.find("Content-Type: application/json"), std::string::npos) << reply->head;
    std::cout << "GET /summary\n" << reply->body;
    const json s = json::parse(reply->body);
    EXPECT_EQ(s["version"], std::string(test::EXPECTED_VERSION));
    EXPECT_EQ(s["agent"], test::EXPECTED_AGENT);
    EXPECT_GT(s["uptime_seconds"].get<double>(), 5.0);
    EXPECT_EQ(s["worker"], test::API_WALLET + ".api");
    EXPECT_EQ(s["devfee_worker"], test::DEVFEE_WORKER);
    EXPECT_EQ(s["pool"]["host"], VL_TEST_POOL_HOST);
    EXPECT_EQ(s["pool"]["port"], std::atoi(VL_TEST_POOL_PORT));
    EXPECT_EQ(s["pool"]["connected"], true);
    EXPECT_EQ(s["pool"]["connections"], 1);
    EXPECT_EQ(s["job"]["zero_bits"], 16);
    EXPECT_TRUE(s["job"]["height"].is_number());
    ASSERT_EQ(s["cards"].size(), 1u);
    const json& card = s["cards"][0];
    EXPECT_EQ(card["index"], 0);
    EXPECT_EQ(card["state"], "mining");
    EXPECT_EQ(card["threads"], 65536);
    EXPECT_EQ(card["iters"], 4);
    EXPECT_TRUE(card["pci_address"].is_null());  // lavapipe has no PCI address
    EXPECT_GT(card["rates"]["10s"].get<double>(), 0.0);
    EXPECT_GT(s["totals"]["rates"]["60s"].get<double>(), 0.0);
    EXPECT_GT(card["nonces"].get<std::uint64_t>(), 0u);
    EXPECT_GE(s["totals"]["submitted"].get<std::uint64_t>(),
              card["submitted"].get<std::uint64_t>());

    const auto metrics = http_request(rig.port, "GET", "/metrics");
    ASSERT_TRUE(metrics);
    EXPECT_EQ(metrics->status, 200);
    EXPECT_NE(metrics->head.find("Content-Type: text/plain; version=0.0.4"), std::string::npos);
    std::cout << "GET /metrics\n" << metrics->body;
    const std::string name = card["name"].get<std::string>();
    EXPECT_NE(metrics->body.find("vl_miner_nonces_total{card=\"0\",name=\"" + name + "\"} "),
              std::string::npos);
    EXPECT_NE(metrics->body.find("\nvl_miner_pool_connected 1\n"), std::string::npos);
    EXPECT_NE(metrics->body.find("\nprocess_open_fds "), std::string::npos);

    const auto health = http_request(rig.port, "GET", "/health");
    ASSERT_TRUE(health);
    EXPECT_EQ(health->status, 200);
    EXPECT_EQ(health->body, "ok\n");

    // HEAD: the headers alone. Other methods: 405 naming the allowed ones. Other paths: 404.
    const auto head = http_request(rig.port, "HEAD", "/summary");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 200);
    EXPECT_EQ(head->body, "");
    const auto post =
        http_exchange(rig.port,
                      "POST /summary HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                      "Content-Length: 5\r\n\r\nhello");
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 405);
    EXPECT_NE(post->head.find("Allow: GET, HEAD"), std::string::npos) << post->head;
    const auto missing = http_request(rig.port, "GET", "/admin");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);
    // Nothing the endpoint was sent changed the miner: still one connection, still mining.
    EXPECT_EQ(rig.summary()["pool"]["connections"], 1);

    // The pool goes away: health says so in one line.
    EXPECT_EQ(rig.sim->stop(SIGTERM), 0);
    ASSERT_TRUE(rig.miner->wait_for_line_containing("connection error: ", 20s));
    const auto down = http_request(rig.port, "GET", "/health");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->status, 503);
    EXPECT_EQ(down->body.rfind("pool not connected (", 0), 0u) << down->body;
    EXPECT_EQ(down->body.find('\n'), down->body.size() - 1);
    EXPECT_EQ(rig.summary()["pool"]["connected"], false);
    rig.miner->stop(SIGKILL);
}

// A pool that never lets the miner mine is named as the cause, on every surface: /summary's
// pool, /health and the service manager's status line (the cards, with nothing to mine, are
// not blamed).
class PoolCause : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(notify_.error(), ""); }

    test::ApiMiner::Faulty faulty(const std::string& sim_worker, std::vector<std::string> extra) {
        return {sim_worker, std::move(extra), {{"NOTIFY_SOCKET", notify_.address()}}};
    }

    // The status line that says `text`, from a report (every 10 s).
    std::string status_line(const std::string& text) {
        const auto message = notify_.wait_for(text, 40s);
        if (!message) return "";
        const std::size_t at = message->text.find("STATUS=");
        return at == std::string::npos ? message->text : message->text.substr(at + 7);
    }

    static void show(const json& summary, const std::pair<int, std::string>& health,
                     const std::string& status) {
        std::cout << "GET /summary pool: " << summary["pool"].dump() << "\n"
                  << "GET /health: " << health.first << " " << health.second << "STATUS=" << status
                  << "\n";
    }

    test::NotifyListener notify_;
};

// The pool answers the authorization with an error and sends no job: the miner stays
// connected, as it must, and says why nothing is mined.
TEST_F(PoolCause, ARefusedWorker) {
    test::ApiMiner rig(faulty(test::API_WALLET + ".someone-else", {"--zero-bits", "16"}));
    ASSERT_TRUE(rig.miner->wait_for_line_containing("AUTHORIZE response (non-true): ", 30s));
    const std::string refusal = "worker refused by the pool: unknown worker";
    const json s =
        rig.summary_when([](const json& j) { return j["pool"]["awaiting"] == "job"; }, 10s);
    ASSERT_TRUE(s.is_object());
    const json& pool = s["pool"];
    EXPECT_EQ(pool["connected"], true);
    EXPECT_EQ(pool["authorization"], "refused");
    EXPECT_EQ(pool["refusal"], "unknown worker");
    EXPECT_EQ(pool["state"], refusal);
    EXPECT_EQ(pool["awaiting"], "job");
    EXPECT_TRUE(s["job"].is_null());
    EXPECT_EQ(s["cards"][0]["state"], "ready");
    const auto health = rig.health();
    EXPECT_EQ(health.first, 503);
    EXPECT_EQ(health.second, refusal + "\n");
    const std::string status = status_line(refusal);
    EXPECT_EQ(status,
              "0 of 1 cards mining, 1 ready, 0.0 MH/s, 0 shares accepted, 0 rejected, " + refusal);
    const auto metrics = test::http_request(rig.port, "GET", "/metrics");
    ASSERT_TRUE(metrics);
    EXPECT_NE(metrics->body.find("\nvl_miner_pool_worker_refused 1\n"), std::string::npos);
    show(s, health, status);
    rig.miner->stop(SIGKILL);
    EXPECT_EQ(rig.sim->stop(SIGTERM), 0);
}

// The pool takes the connection and never says a word. The session waits out its 300 s
// receive time-out; meanwhile every surface says how long the pool has not answered.
TEST_F(PoolCause, ASilentPool) {
    test::ApiMiner rig(faulty(test::API_WALLET + ".api", {"--silent"}));
    const json first = rig.summary_when(
        [](const json& j) {
            return j["pool"]["awaiting_seconds"].is_number() &&
                   j["pool"]["awaiting_seconds"].get<double>() >= 1.0;
        },
        20s);
    ASSERT_TRUE(first.is_object());
    const json& pool = first["pool"];
    EXPECT_EQ(pool["connected"], true);
    EXPECT_EQ(pool["awaiting"], "subscribe response");
    EXPECT_EQ(pool["authorization"], "pending");
    const std::string state = pool["state"].get<std::string>();
    EXPECT_EQ(state.rfind("pool connected, no answer for ", 0), 0u) << state;
    EXPECT_EQ(state.substr(state.size() - 2), " s");
    const auto health = rig.health();
    EXPECT_EQ(health.first, 503);
    EXPECT_EQ(health.second.rfind("pool connected, no answer for ", 0), 0u) << health.second;
    const std::string status = status_line(", pool connected, no answer for ");
    EXPECT_EQ(status.rfind("0 of 1 cards mining, 1 ready, 0.0 MH/s, 0 shares accepted, 0 "
                           "rejected, pool connected, no answer for ",
                           0),
              0u)
        << status;
    // Still the same connection, still waiting, for longer (the time-out is minutes away).
    const json later = rig.summary();
    EXPECT_EQ(later["pool"]["connections"], 1);
    EXPECT_GE(later["pool"]["awaiting_seconds"].get<double>(),
              pool["awaiting_seconds"].get<double>());
    for (const std::string& line : rig.miner->lines()) {
        EXPECT_EQ(line.find("connection error: "), std::string::npos) << line;
    }
    show(later, health, status);
    rig.miner->stop(SIGKILL);
    EXPECT_EQ(rig.sim->stop(SIGTERM), 0);
}

// The pool closes every connection at once: the miner is not connected, and says which reason
// ended each session and what was behind it.
TEST_F(PoolCause, APoolThatClosesAtOnce) {
    test::ApiMiner rig(faulty(test::API_WALLET + ".api", {"--refuse"}));
    ASSERT_TRUE(rig.miner->wait_for_line_containing("connection error: ", 20s));
    // Between two attempts (the waits are 2, 4, 8 s ...), not during one.
    const json s =
        rig.summary_when([](const json& j) { return j["pool"]["connected"] == false; }, 10s);
    ASSERT_TRUE(s.is_object());
    const json& pool = s["pool"];
    EXPECT_EQ(pool["connected"], false);
    EXPECT_TRUE(pool["authorization"].is_null());
    const std::string reason = pool["last_error"].get<std::string>();
    // Whether the subscribe request is still written depends on when the close arrives.
    EXPECT_TRUE(reason == "EOF during subscribe" || reason == "subscribe write failed") << reason;
    if (reason == "EOF during subscribe") {
        // End of stream, or a reset when the pool's side closed with the request unread.
        EXPECT_TRUE(pool["last_error_detail"].is_string()) << pool;
    }
    const std::string state = pool["state"].get<std::string>();
    EXPECT_EQ(state.rfind("pool not connected (" + reason, 0), 0u) << state;
    std::pair<int, std::string> health;
    for (int i = 0; i < 50 && health.second.rfind("pool not connected (", 0) != 0; ++i) {
        health = rig.health();  // a new attempt may be under way at the moment
        std::this_thread::sleep_for(100ms);
    }
    EXPECT_EQ(health.first, 503);
    EXPECT_EQ(health.second.rfind("pool not connected (", 0), 0u) << health.second;
    const std::string status = status_line(", pool not connected (");
    EXPECT_EQ(status.rfind("0 of 1 cards mining, 1 ready, 0.0 MH/s, 0 shares accepted, 0 "
                           "rejected, pool not connected (",
                           0),
              0u)
        << status;
    show(s, health, status);
    rig.miner->stop(SIGKILL);
    EXPECT_EQ(rig.sim->stop(SIGTERM), 0);
}

const char* signal_text(int signal_number) {
    if (signal_number == SIGTERM) return "SIGTERM";
    if (signal_number == SIGINT) return "SIGINT";
    return signal_number == SIGHUP ? "SIGHUP" : "another signal";
}

// SIGINT, SIGTERM and SIGHUP (a closed terminal or screen session): one last line with the run's
// totals, then the end the signal gives (the process killed by it, as without the line).
TEST(ApiEndToEnd, AStopSignalWritesTheFinalSummaryAndEndsByTheSignal) {
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal_text(signal_number));
        test::ApiMiner rig;
        ASSERT_TRUE(rig.miner->wait_for_line_anywhere("ACCEPTED  (result:true)", 60s));
        const json before = rig.summary();
        ASSERT_TRUE(before.is_object());
        rig.miner->stop(signal_number);
        const int status = rig.miner->wait_status();
        EXPECT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal_number);
        const std::vector<std::string>& lines = rig.miner->lines();
        ASSERT_FALSE(lines.empty());
        const std::string& last = lines.back();
        std::cout << last << "\n";
        const std::string name = signal_text(signal_number);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(
            last, m,
            std::regex(R"(\[\+ *[0-9]+\.[0-9]s\] stopping on )" + name +
                       R"( after ([0-9.]+) s: ([0-9,]+) shares submitted, ([0-9,]+) accepted, )"
                       R"(([0-9,]+) rejected, ([0-9,]+) without a verdict, )"
                       R"(([0-9,]+) dropped while disconnected; )"
                       R"(mean rate ([0-9]+\.[0-9]{2}) MH/s)")))
            << last;
        const auto number = [&m](std::size_t i) {
            return std::stoull(std::regex_replace(m[i].str(), std::regex(","), ""));
        };
        // The totals of the end, at least those of a moment before.
        EXPECT_GE(std::stod(m[1].str()), before["uptime_seconds"].get<double>() - 0.1);
        EXPECT_GE(number(2), before["totals"]["submitted"].get<std::uint64_t>());
        EXPECT_GE(number(3), before["totals"]["accepted"].get<std::uint64_t>());
        EXPECT_GE(number(3), 1u);
        EXPECT_GE(number(4), before["totals"]["rejected"].get<std::uint64_t>());
        // A good pool answers every share but those of the moment of the stop.
        EXPECT_LE(number(5), number(2) - number(3) - number(4));
        EXPECT_GE(number(6), before["totals"]["dropped"].get<std::uint64_t>());
        EXPECT_GT(std::stod(m[7].str()), 0.0);
        EXPECT_EQ(rig.sim->stop(SIGTERM), 0);
    }
}

// Under nohup SIGHUP is ignored from the start, and stays ignored: the miner mines on, and a
// SIGTERM still ends it with the last line.
TEST(ApiEndToEnd, ASignalIgnoredAtStartStaysIgnored) {
    auto sim = test::start_pool_simulator(test::API_WALLET + ".api", {"--zero-bits", "16"});
    test::ChildProcess miner({"/usr/bin/nohup", VL_MINER_LOOPBACK, "--wallet", test::API_WALLET,
                              "--rig", "api", "--threads", "65536", "--iters", "4"},
                             {{"VL_GPU_ALLOW_CPU", "1"}});
    ASSERT_TRUE(miner.wait_for_line_anywhere("ACCEPTED  (result:true)", 60s)) << miner.error_text();
    ASSERT_EQ(::kill(miner.pid(), SIGHUP), 0);
    // Still mining a while later: a share accepted after what was written by then, and no last
    // line.
    std::this_thread::sleep_for(500ms);
    const auto nothing = [](const std::string&) { return false; };
    miner.wait_for_line(nothing, 100ms);  // the lines so far, read and passed
    EXPECT_TRUE(miner.wait_for_line_containing("ACCEPTED  (result:true)", 20s));
    miner.stop(SIGTERM);
    EXPECT_TRUE(WIFSIGNALED(miner.wait_status()) && WTERMSIG(miner.wait_status()) == SIGTERM)
        << miner.wait_status();
    for (const std::string& line : miner.lines()) {
        EXPECT_EQ(line.find("stopping on SIGHUP"), std::string::npos) << line;
    }
    ASSERT_FALSE(miner.lines().empty());
    EXPECT_NE(miner.lines().back().find("stopping on SIGTERM after "), std::string::npos)
        << miner.lines().back();
    EXPECT_EQ(sim->stop(SIGTERM), 0);
}

// promtool, Prometheus' own checker, finds nothing to say about the real /metrics output.
TEST(ApiEndToEnd, PromtoolChecksTheMetrics) {
    if (std::system("command -v promtool >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "promtool is not installed (Debian package prometheus)";
    }
    test::ApiMiner rig;
    const auto metrics = http_request(rig.port, "GET", "/metrics");
    ASSERT_TRUE(metrics);
    ASSERT_EQ(metrics->status, 200);
    const std::string path = ::testing::TempDir() + "vl_metrics.txt";
    std::ofstream(path) << metrics->body;
    const test::ProcessResult checked =
        test::run_process({"/bin/sh", "-c", "promtool check metrics < " + path + " 2>&1"});
    std::cout << "promtool check metrics: status " << checked.exit_status << ", output \""
              << checked.out << "\"\n";
    EXPECT_EQ(checked.exit_status, 0);
    EXPECT_EQ(checked.out, "");
    rig.miner->stop(SIGKILL);
    rig.sim->stop(SIGTERM);
}

// The option's failures end start-up before any card is touched.
TEST(ApiEndToEnd, BadValueAndBusyPort) {
    const std::vector<std::string> base = {VL_MINER_LOOPBACK, "--wallet", test::API_WALLET};
    auto with = [&base](std::vector<std::string> extra) {
        std::vector<std::string> args = base;
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    };
    const test::ProcessResult bad = test::run_process(with({"--api", "70000"}));
    EXPECT_EQ(bad.exit_status, 2);
    EXPECT_EQ(bad.err.substr(0, bad.err.find('\n') + 1),
              "error: --api 70000: \"70000\" is not a port number (1 to 65535); the value is "
              "[ADDRESS:]PORT\n");
    EXPECT_EQ(bad.out, "");
    // Malformed, not unbindable: an argument error (status 2), not a fatal start-up (1).
    const test::ProcessResult groups = test::run_process(with({"--api", "[1::2::3]:80"}));
    EXPECT_EQ(groups.exit_status, 2);
    EXPECT_EQ(groups.err.substr(0, groups.err.find('\n') + 1),
              "error: --api [1::2::3]:80: \"1::2::3\" is not an IPv6 address; the value is "
              "[ADDRESS:]PORT\n");
    const test::ProcessResult last = test::run_process(with({"--api"}));
    EXPECT_EQ(last.exit_status, 2);
    EXPECT_EQ(last.err.substr(0, last.err.find('\n') + 1),
              "error: --api needs a value: [ADDRESS:]PORT\n");

    // Someone else holds the port.
    const std::uint16_t port = test::free_loopback_port();
    const int holder = test::listen_loopback(port);
    ASSERT_GE(holder, 0);
    test::ProcessOptions options;
    options.env["VL_GPU_ALLOW_CPU"] = "1";
    const test::ProcessResult busy =
        test::run_process(with({"--api", std::to_string(port)}), options);
    EXPECT_EQ(busy.exit_status, 1);
    EXPECT_EQ(busy.err, "FATAL: --api cannot listen on 127.0.0.1:" + std::to_string(port) +
                            ": Address already in use\n");
    EXPECT_EQ(busy.out.find("enumerating Vulkan adapters"), std::string::npos) << busy.out;
    ::close(holder);
}

}  // namespace
}  // namespace vl
