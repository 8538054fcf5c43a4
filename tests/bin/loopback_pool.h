// The loopback build of the miner and the pool simulator as child processes of a test. The
// including test target defines VL_MINER_LOOPBACK, VL_POOL_SIM, VL_TEST_POOL_PORT and
// VL_DEVFEE_WALLET.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace vl::test {

inline const std::string DEVFEE_WORKER = std::string(VL_DEVFEE_WALLET) + ".devfee";

// The simulator on the loopback deployment's port, taking shares from the given worker and the
// dev-fee worker; returns once it listens.
inline std::unique_ptr<ChildProcess> start_pool_simulator(const std::string& worker,
                                                          const std::vector<std::string>& extra) {
    std::vector<std::string> args = {VL_POOL_SIM, "--port",          VL_TEST_POOL_PORT, "--worker",
                                     worker,      "--devfee-worker", DEVFEE_WORKER};
    args.insert(args.end(), extra.begin(), extra.end());
    auto sim = std::make_unique<ChildProcess>(args);
    EXPECT_TRUE(sim->wait_for_line_containing("listening on", std::chrono::seconds(10)));
    return sim;
}

// The loopback miner with the given arguments, on any Vulkan adapter, software ones included,
// with the given variables on top of the test's environment.
inline std::unique_ptr<ChildProcess> start_loopback_miner(
    const std::vector<std::string>& args,
    std::map<std::string, std::optional<std::string>> env = {}) {
    std::vector<std::string> command = {VL_MINER_LOOPBACK};
    command.insert(command.end(), args.begin(), args.end());
    env["VL_GPU_ALLOW_CPU"] = std::string("1");
    return std::make_unique<ChildProcess>(command, env);
}

// The value of "name=value" in the simulator's summary; "" when it has none.
inline std::string summary_value(const ChildProcess& sim, const std::string& name) {
    for (const std::string& line : sim.lines()) {
        if (line.rfind(name + "=", 0) == 0) return line.substr(name.size() + 1);
    }
    return "";
}

inline long summary_number(const ChildProcess& sim, const std::string& name) {
    return std::strtol(summary_value(sim, name).c_str(), nullptr, 10);
}

}  // namespace vl::test
