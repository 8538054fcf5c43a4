// The status endpoint of a running loopback miner, over HTTP on loopback.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "api/api_miner.h"
#include "support/expected_agent.h"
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
    EXPECT_EQ(s["agent"], "k7-gpu/1.1");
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
    EXPECT_GE(s["totals"]["submitted"].get<std::uint64_t>(), card["submitted"].get<std::uint64_t>());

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
    const auto post = http_exchange(rig.port,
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
    const test::ProcessResult busy = test::run_process(with({"--api", std::to_string(port)}), options);
    EXPECT_EQ(busy.exit_status, 1);
    EXPECT_EQ(busy.err, "FATAL: --api cannot listen on 127.0.0.1:" + std::to_string(port) +
                            ": Address already in use\n");
    EXPECT_EQ(busy.out.find("enumerating Vulkan adapters"), std::string::npos) << busy.out;
    ::close(holder);
}

}  // namespace
}  // namespace vl
