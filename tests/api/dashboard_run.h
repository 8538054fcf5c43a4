// The run the status page's browser tests look at, brought up once for all of them: the
// loopback miner on three software cards against the simulator, two of them failed by the
// loopback fault variable (gpu1 lost for good, gpu2 waiting long before it is opened again),
// gpu0 and gpu2 given fixture sensors, and Debian's chromium, headless, with the page open in a
// tab since the cards came up.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "api/browser_page.h"
#include "api/headless_chromium.h"
#include "health/sysfs_fixture.h"
#include "support/child_process.h"
#include "support/software_cards.h"

namespace vl::test {

inline const std::string CARD0_ADDRESS = "0000:03:00.0";
inline const std::string CARD2_ADDRESS = "0000:05:00.0";

// The document at the path of the endpoint on the port; null unless it answered 200.
nlohmann::json get_json(std::uint16_t port, const std::string& path);

class DashboardRun {
  public:
    // Starts everything and waits until the page shows the cards; error() says what did not.
    DashboardRun();
    DashboardRun(const DashboardRun&) = delete;
    DashboardRun& operator=(const DashboardRun&) = delete;

    const std::string& error() const { return error_; }
    const std::filesystem::path& output() const { return output_; }
    std::uint16_t port() const { return port_; }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
    HeadlessChromium& browser() { return *browser_; }
    ChildProcess& miner() { return *miner_; }

    // The tab opened as the cards came up: never loaded again, it has seen every update.
    BrowserPage& page() { return *page_; }
    // The points of its chart when it first showed the cards.
    std::size_t points_at_load() const { return points_at_load_; }
    double seconds_in() const;

    // A new tab on the page at the origin, fed the longest texts the miner can show
    // (longest_texts.h) in place of the miner's when asked.
    std::unique_ptr<BrowserPage> open_page(const std::string& origin, bool longest_texts);

    // Waits, reading the miner's console on (a full pipe would hold up its threads) and the
    // browser's events.
    void idle(std::chrono::milliseconds time);

  private:
    bool start_miner();

    std::filesystem::path output_;
    std::chrono::steady_clock::time_point started_;
    SoftwareCards cards_{3};
    SysfsFixture sysfs_;
    std::unique_ptr<HeadlessChromium> browser_;
    std::unique_ptr<ChildProcess> sim_;
    std::uint16_t port_ = 0;
    std::unique_ptr<ChildProcess> miner_;
    std::unique_ptr<BrowserPage> page_;
    std::size_t points_at_load_ = 0;
    std::string error_;
};

}  // namespace vl::test
