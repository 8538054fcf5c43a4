#include "api/dashboard_run.h"

#include <iostream>

#include "api/http_client.h"
#include "api/longest_texts.h"
#include "bin/loopback_pool.h"
#include "support/test_wallet.h"

namespace vl::test {

using namespace std::chrono_literals;
using nlohmann::json;

json get_json(std::uint16_t port, const std::string& path) {
    const auto reply = http_request(port, "GET", path);
    if (!reply || reply->status != 200) return nullptr;
    return json::parse(reply->body, nullptr, false);
}

DashboardRun::DashboardRun()
    : output_(VL_DASHBOARD_OUTPUT), started_(std::chrono::steady_clock::now()) {
    std::filesystem::create_directories(output_);
    if (!cards_.error().empty()) {
        error_ = cards_.error();
        return;
    }
    // The browser starts while the miner brings its cards up.
    browser_ = std::make_unique<HeadlessChromium>((output_ / "chromium.log").string());
    if (!browser_->error().empty()) {
        error_ = browser_->error();
        return;
    }
    if (!start_miner()) return;
    page_ = open_page(origin(), false);
    if (!page_->attached()) {
        error_ = "no tab in the browser";
        return;
    }
    if (!page_->wait_until("document.querySelectorAll('#cards tbody tr').length === 3", 20s)) {
        error_ = "the page never showed the cards";
        return;
    }
    // Gone if the page ever loads again.
    page_->evaluate("window.loadedOnce = true");
    const json at_load = page_->evaluate(
        "(() => { const c = document.querySelectorAll('#chart polyline.rate');"
        "return c.length ? c[0].points.numberOfItems : 0; })()");
    points_at_load_ = at_load.is_number() ? at_load.get<std::size_t>() : 0;
    std::cout << "the page showed the cards " << seconds_in() << " s in, with " << points_at_load_
              << " point(s) in its chart\n";
}

bool DashboardRun::start_miner() {
    // Cards 0 and 2 have sensors (an amdgpu card's files, card 2 a cooler and smaller one),
    // card 1 has none.
    sysfs_.amdgpu(CARD0_ADDRESS);
    sysfs_.amdgpu(CARD2_ADDRESS, false);
    sysfs_.write(CARD2_ADDRESS, "temp1_input", "57000");
    sysfs_.write(CARD2_ADDRESS, "power1_average", "95000000");
    // A share target that keeps the miner's console to a few lines a second: the tests read
    // them only now and then.
    sim_ = start_pool_simulator(TEST_WALLET + ".page", {"--zero-bits", "21"});
    port_ = free_loopback_port();
    auto env = cards_.environment();
    // Card 1's 21st batch never finishes, nor do its next two openings' self-checks: it is lost
    // for good about 30 s later (the waits before its openings shortened to nothing). Card 2's
    // 31st batch loses its device, and it waits 10 minutes before it is opened again.
    env["VL_TEST_FAIL_CARD"] = "1:20:stuck:2,2:30:lost";
    env["VL_TEST_RECOVERY_WAIT_MS"] = "0,2:600000";
    env["VL_TEST_SENSOR_ROOT"] = sysfs_.root().string();
    env["VL_TEST_PCI_ADDRESSES"] = CARD0_ADDRESS + ",," + CARD2_ADDRESS;
    miner_ = start_loopback_miner({"--wallet", TEST_WALLET, "--rig", "page", "--threads", "65536",
                                   "--iters", "4", "--api", "127.0.0.1:" + std::to_string(port_)},
                                  env);
    if (!miner_->wait_for_line_containing("AUTHORIZED worker=", 60s)) {
        error_ = "the miner never authorized: " + miner_->error_text();
        return false;
    }
    return true;
}

double DashboardRun::seconds_in() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

std::unique_ptr<BrowserPage> DashboardRun::open_page(const std::string& origin,
                                                     bool longest_texts) {
    auto page = std::make_unique<BrowserPage>(*browser_);
    if (longest_texts) page->run_before_each_document(LONGEST_TEXTS_SCRIPT);
    page->navigate(origin + "/");
    return page;
}

void DashboardRun::idle(std::chrono::milliseconds time) {
    miner_->wait_for_line([](const std::string&) { return false; }, 1ms);
    browser_->pump(time);
}

}  // namespace vl::test
