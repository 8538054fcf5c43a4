// The loopback miner with its status endpoint on a free loopback port, against the simulator.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "api/http_client.h"
#include "bin/loopback_pool.h"
#include "support/test_wallet.h"

namespace vl::test {

const std::string& API_WALLET = test::TEST_WALLET;

struct ApiMiner {
    std::unique_ptr<ChildProcess> sim;
    std::unique_ptr<ChildProcess> miner;
    std::uint16_t port = 0;

    // The simulator with an easy target and the miner with --api; returns once the miner's
    // card mines a job and the endpoint says so.
    explicit ApiMiner(const std::vector<std::string>& sim_extra = {"--zero-bits", "16"}) {
        sim = start_pool_simulator(API_WALLET + ".api", sim_extra);
        port = free_loopback_port();
        miner =
            start_loopback_miner({"--wallet", API_WALLET, "--rig", "api", "--threads", "65536",
                                  "--iters", "4", "--api", "127.0.0.1:" + std::to_string(port)});
        EXPECT_TRUE(
            miner->wait_for_line_containing("AUTHORIZED worker=", std::chrono::seconds(60)));
        EXPECT_TRUE(wait_until_mining(std::chrono::seconds(20)));
    }

    // A pool that may never let it mine: the simulator takes the given user worker (another
    // than the miner's, to refuse it) and faults; the miner runs with the given variables on
    // top. Returns once the endpoint answers.
    struct Faulty {
        std::string sim_worker;
        std::vector<std::string> sim_extra;
        std::map<std::string, std::optional<std::string>> env;
    };
    explicit ApiMiner(const Faulty& setting) {
        sim = start_pool_simulator(setting.sim_worker, setting.sim_extra);
        port = free_loopback_port();
        miner = start_loopback_miner({"--wallet", API_WALLET, "--rig", "api", "--threads", "65536",
                                      "--iters", "4", "--api", "127.0.0.1:" + std::to_string(port)},
                                     setting.env);
        EXPECT_TRUE(miner->wait_for_line_containing("connecting to ", std::chrono::seconds(60)));
    }

    // /summary parsed; null when the endpoint does not answer 200 with JSON.
    nlohmann::json summary(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const {
        const auto reply = http_request(port, "GET", "/summary", timeout);
        if (!reply || reply->status != 200) return nullptr;
        return nlohmann::json::parse(reply->body, nullptr, false);
    }

    // GET /health: the status and the body; 0 and "" without an answer.
    std::pair<int, std::string> health() const {
        const auto reply = http_request(port, "GET", "/health");
        if (!reply) return {0, ""};
        return {reply->status, reply->body};
    }

    // Polls /summary until `done` holds for it (at most `timeout`); the last answer either way.
    template <class Done>
    nlohmann::json summary_when(Done done, std::chrono::seconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        nlohmann::json s = summary();
        while (!(s.is_object() && done(s)) && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            s = summary();
        }
        return s;
    }

    std::uint64_t nonces() const {
        const nlohmann::json s = summary();
        if (!s.is_object()) return 0;
        return s["cards"][0]["nonces"].get<std::uint64_t>();
    }

    bool wait_until_mining(std::chrono::seconds timeout) const {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            const nlohmann::json s = summary();
            if (s.is_object() && s["cards"][0]["state"] == "mining" &&
                s["pool"]["connected"] == true &&
                s["cards"][0]["nonces"].get<std::uint64_t>() > 0) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return false;
    }
};

}  // namespace vl::test
