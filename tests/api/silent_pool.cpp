#include "api/silent_pool.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "api/browser_page.h"
#include "api/headless_chromium.h"
#include "api/http_client.h"
#include "bin/loopback_pool.h"
#include "support/run_process.h"
#include "support/test_wallet.h"

namespace vl::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

const std::filesystem::path OUTPUT = VL_SILENCE_OUTPUT;

// The series the alerting rules about the pool read.
const char* const POOL_SERIES[] = {"vl_miner_pool_awaiting_seconds", "vl_miner_pool_worker_refused",
                                   "vl_miner_pool_connected", "vl_miner_pool_unanswered_shares"};

const char* const INSTANCE_LABELS = R"(job="miners",instance="rig")";

// The values of one series, "_" where a look has none.
std::string values_of(const std::vector<Look>& looks, const std::string& name) {
    std::ostringstream out;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        if (i > 0) out << ' ';
        const std::optional<double> value = looks[i].metric(name);
        if (value) {
            out << *value;
        } else {
            out << '_';
        }
    }
    return out.str();
}

std::string alert_test(const AlertCheck& check, std::chrono::seconds interval) {
    std::ostringstream out;
    const std::string series = "ALERTS{alertname=\"" + check.alert + "\",alertstate=\"firing\"";
    out << "      - expr: '" << series << "}'\n"
        << "        eval_time: " << check.at * static_cast<std::size_t>(interval.count()) << "s\n";
    if (!check.fires) {
        out << "        exp_samples: []\n";
        return out.str();
    }
    out << "        exp_samples:\n"
        << "          - labels: '" << series << ",severity=\"" << check.severity << "\","
        << INSTANCE_LABELS << "}'\n"
        << "            value: 1\n";
    return out.str();
}

}  // namespace

std::optional<double> Look::metric(const std::string& name) const {
    const std::string key = "\n" + name + " ";
    const std::size_t found = metrics.find(key);
    if (found == std::string::npos) return std::nullopt;
    return std::strtod(metrics.c_str() + found + key.size(), nullptr);
}

double Look::unanswered_seconds() const {
    if (!summary.is_object()) return 0.0;
    const json& seconds = summary["pool"]["unanswered_seconds"];
    return seconds.is_number() ? seconds.get<double>() : 0.0;
}

SilentRig::SilentRig(const SilentPool& setting) {
    const std::string worker = TEST_WALLET + ".silent";
    sim_ = start_pool_simulator(setting.sim_worker.empty() ? worker : setting.sim_worker,
                                setting.sim_args);
    port_ = free_loopback_port();
    std::vector<std::string> args = {"--wallet", TEST_WALLET, "--rig", "silent"};
    args.insert(args.end(), setting.geometry.begin(), setting.geometry.end());
    args.insert(args.end(), {"--api", "127.0.0.1:" + std::to_string(port_)});
    args.insert(args.end(), setting.miner_args.begin(), setting.miner_args.end());
    miner_ = start_loopback_miner(args, setting.env);
    EXPECT_TRUE(miner_->wait_for_line_containing("connecting to ", 60s)) << miner_->error_text();
}

Look SilentRig::look() const {
    Look l;
    l.at = std::chrono::steady_clock::now();
    if (const auto reply = http_request(port_, "GET", "/summary"); reply && reply->status == 200) {
        l.summary = json::parse(reply->body, nullptr, false);
    }
    if (const auto reply = http_request(port_, "GET", "/health")) {
        l.health_status = reply->status;
        l.health = reply->body.substr(0, reply->body.find('\n'));
    }
    if (const auto reply = http_request(port_, "GET", "/metrics"); reply && reply->status == 200) {
        l.metrics = reply->body;
    }
    return l;
}

void SilentRig::pause(std::chrono::milliseconds duration) {
    miner_->wait_for_line([](const std::string&) { return false; }, duration);
}

std::optional<double> stamp_of(const std::string& line) {
    static const std::regex STAMP(R"(^\[\+ *([0-9]+\.[0-9])s\] )");
    std::smatch m;
    if (!std::regex_search(line, m, STAMP)) return std::nullopt;
    return std::stod(m[1].str());
}

bool browser_missing() {
    return ::access(CHROMIUM, X_OK) != 0;
}

std::optional<PoolTile> show_pool_tile(std::uint16_t port, const std::string& state,
                                       const std::string& name) {
    std::filesystem::create_directories(OUTPUT);
    HeadlessChromium browser((OUTPUT / ("chromium-" + name + ".log")).string());
    EXPECT_EQ(browser.error(), "");
    BrowserPage page(browser);
    if (!page.attached()) return std::nullopt;
    page.navigate("http://127.0.0.1:" + std::to_string(port) + "/");
    const std::string shown =
        "(document.getElementById('pool-state') || {textContent: null}).textContent";
    if (!page.wait_until(shown + " === '" + state + "'", 30s)) {
        ADD_FAILURE() << "the pool tile says " << page.evaluate(shown) << ", not " << state;
        return std::nullopt;
    }
    PoolTile tile;
    tile.state = state;
    const auto text = [&page](const std::string& expression) {
        const json value = page.evaluate(expression);
        return value.is_string() ? value.get<std::string>() : std::string();
    };
    tile.detail = text("document.getElementById('pool-since').textContent");
    const std::string classes = text("document.getElementById('pool-state').className");
    tile.tone = classes.substr(classes.rfind(' ') + 1);
    tile.card_state =
        text("(document.querySelector('#cards tbody .state') || {textContent: ''}).textContent");
    tile.screenshot = (OUTPUT / (name + ".png")).string();
    EXPECT_GT(page.save_screenshot(tile.screenshot), 1000u);
    EXPECT_EQ(page.console_errors(), json::array());
    return tile;
}

std::optional<PromtoolResult> run_alert_rules(const std::vector<Look>& looks,
                                              std::chrono::seconds interval,
                                              const std::vector<AlertCheck>& checks,
                                              const std::string& name) {
    if (std::system("command -v promtool >/dev/null 2>&1") != 0) return std::nullopt;
    std::filesystem::create_directories(OUTPUT);
    const std::string path = (OUTPUT / (name + ".rules.test.yml")).string();
    std::ofstream file(path);
    file << "rule_files:\n  - " << VL_SOURCE_DIR << "/packaging/prometheus/vl-gpu-miner.rules.yml\n"
         << "evaluation_interval: " << interval.count() << "s\n"
         << "tests:\n  - interval: " << interval.count() << "s\n    input_series:\n";
    for (const char* series : POOL_SERIES) {
        file << "      - series: '" << series << "{" << INSTANCE_LABELS << "}'\n"
             << "        values: \"" << values_of(looks, series) << "\"\n";
    }
    file << "    promql_expr_test:\n";
    for (const AlertCheck& check : checks) file << alert_test(check, interval);
    file.close();
    const ProcessResult run =
        run_process({"/bin/sh", "-c", "promtool test rules " + path + " 2>&1"});
    return PromtoolResult{run.exit_status == 0, run.out};
}

}  // namespace vl::test
