// A pool that goes quiet, staged end to end: the simulator in one of its silences, the loopback
// miner with its status endpoint, what the endpoint's three documents say at a moment, the
// page's pool tile in the browser (with a screenshot), and the package's alerting rules run by
// promtool over the figures the miner really exported.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"

namespace vl::test {

struct SilentPool {
    std::vector<std::string> sim_args = {};
    std::vector<std::string> miner_args = {};  // besides the wallet, rig, geometry and --api
    std::string sim_worker = "";               // the worker the simulator takes; "": the miner's
    std::vector<std::string> geometry = {"--threads", "65536", "--iters", "4"};
    std::map<std::string, std::optional<std::string>> env = {};
};

// What the endpoint says at one moment.
struct Look {
    nlohmann::json summary;  // null without an answer
    int health_status = 0;
    std::string health;  // its body without the line feed
    std::string metrics;
    std::chrono::steady_clock::time_point at;

    // The value of a sample without labels ("vl_miner_pool_awaiting_seconds"); nullopt when the
    // exposition has none.
    std::optional<double> metric(const std::string& name) const;
    double unanswered_seconds() const;  // /summary's pool.unanswered_seconds, 0 for null
};

class SilentRig {
  public:
    explicit SilentRig(const SilentPool& setting);

    ChildProcess& miner() { return *miner_; }
    ChildProcess& sim() { return *sim_; }
    std::uint16_t port() const { return port_; }

    Look look() const;
    // Looks until `done` holds (at most `timeout`), reading the miner's console meanwhile; the
    // last look either way.
    template <class Done>
    Look look_until(Done done, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        Look l = look();
        while (!done(l) && std::chrono::steady_clock::now() < deadline) {
            pause(std::chrono::milliseconds(250));
            l = look();
        }
        return l;
    }
    // Waits this long, reading the miner's console so that its lines are not dropped.
    void pause(std::chrono::milliseconds duration);

  private:
    std::unique_ptr<ChildProcess> sim_;
    std::unique_ptr<ChildProcess> miner_;
    std::uint16_t port_ = 0;
};

// The seconds of the event line's stamp ("[+   12.3s] ..."); nullopt for another line.
std::optional<double> stamp_of(const std::string& line);

// The page's pool tile as Debian's chromium shows it, once it reads `state`: its detail line
// and class (empty when it never did); the page saved as build/silence/<name>.png.
struct PoolTile {
    std::string state;
    std::string detail;
    std::string tone;  // "good", "warn" or "bad"
    std::string card_state;
    std::string screenshot;  // the file's path
};
std::optional<PoolTile> show_pool_tile(std::uint16_t port, const std::string& state,
                                       const std::string& name);
bool browser_missing();

// The package's alerting rules (packaging/prometheus/vl-gpu-miner.rules.yml) over series made
// of looks taken `interval` apart (sample i at i x interval), in a promtool unit test: whether
// each alert fires (or not) at the eval index given.
struct AlertCheck {
    std::string alert;
    std::size_t at;  // the index of the look
    bool fires;
    std::string severity = "critical";
};
// promtool's verdict and output; "" and true when it passed.
struct PromtoolResult {
    bool passed = false;
    std::string output;
};
std::optional<PromtoolResult> run_alert_rules(const std::vector<Look>& looks,
                                              std::chrono::seconds interval,
                                              const std::vector<AlertCheck>& checks,
                                              const std::string& name);

}  // namespace vl::test
