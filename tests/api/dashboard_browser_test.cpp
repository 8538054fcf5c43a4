// The status page in a real browser: Debian's chromium, headless, on the loopback miner with three
// software cards against the simulator, two of them failed by the loopback fault variable (one
// lost for good, one waiting long before it is opened again) and two given fixture sensors.
// One run serves every check: the page's first update, the cards as /summary has them, the
// chart's points as /history has them, the lost card, the recovering card's reason and next
// attempt, the efficiency and the temperature chart, every chart label inside its chart, a clean
// console, requests to the program's own origin only, screenshots at a phone's and a desktop's
// width in both colour schemes, and the notice when the miner stops answering.
#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "api/headless_chromium.h"
#include "api/http_client.h"
#include "bin/loopback_pool.h"
#include "health/sysfs_fixture.h"
#include "support/software_cards.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test::http_request;

const std::string& WALLET = test::TEST_WALLET;
const std::string CARD0_ADDRESS = "0000:03:00.0";
const std::string CARD2_ADDRESS = "0000:05:00.0";

std::string decode_base64(const std::string& text) {
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        int v = -1;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        if (c >= '0' && c <= '9') v = c - '0' + 52;
        if (c == '+') v = 62;
        if (c == '/') v = 63;
        if (v < 0) continue;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return out;
}

json get_json(std::uint16_t port, const std::string& path) {
    const auto reply = http_request(port, "GET", path);
    if (!reply || reply->status != 200) return nullptr;
    return json::parse(reply->body, nullptr, false);
}

// A shown rate ("21.3 MH/s") against one in nonces per second, within the rounding of the
// figures shown.
bool shows_rate(const std::string& shown, double per_second) {
    static const std::regex pattern(R"(^(\d+)(?:\.(\d+))? ([kMGTP]?)H/s$)");
    std::smatch m;
    if (!std::regex_match(shown, m, pattern)) return false;
    const std::map<std::string, double> scale = {{"", 1},    {"k", 1e3},  {"M", 1e6},
                                                 {"G", 1e9}, {"T", 1e12}, {"P", 1e15}};
    const double unit = scale.at(m[3]);
    const double value = std::stod(m[1].str() + (m[2].matched ? "." + m[2].str() : ""));
    const double half_step = 0.5 * std::pow(10.0, -static_cast<double>(m[2].length())) * unit;
    return std::abs(value * unit - per_second) <= half_step * 1.0001;
}

// Every label of the charts whose box lies outside its chart's viewBox, with where it is.
const char* const LABELS_OUTSIDE =
    "Array.from(document.querySelectorAll('svg[role=img]')).flatMap(svg => {"
    "const v = svg.viewBox.baseVal; return Array.from(svg.querySelectorAll('text')).map(t => {"
    "const b = t.getBBox(); return {chart: svg.id, text: t.textContent, x: b.x, y: b.y,"
    "right: b.x + b.width, bottom: b.y + b.height, width: v.width, height: v.height}; })"
    ".filter(l => l.x < 0 || l.y < 0 || l.right > l.width || l.bottom > l.height); })";

// The one page of the browser, attached as a flat session.
class Page {
  public:
    explicit Page(test::HeadlessChromium& browser) : browser_(browser) {
        const json target = browser_.call("Target.createTarget", {{"url", "about:blank"}});
        const json attached = browser_.call(
            "Target.attachToTarget",
            {{"targetId", target["result"].value("targetId", "")}, {"flatten", true}});
        session_ = attached["result"].value("sessionId", "");
        for (const char* domain :
             {"Page.enable", "Runtime.enable", "Log.enable", "Network.enable"}) {
            call(domain);
        }
    }

    bool attached() const { return !session_.empty(); }
    const std::string& session() const { return session_; }

    json call(const std::string& method, const json& params = json::object()) {
        json answer = browser_.call(method, params, session_);
        EXPECT_FALSE(answer.contains("error")) << method << ": " << answer.dump();
        return answer.value("result", json::object());
    }

    // The value of a JavaScript expression (null on an exception).
    json evaluate(const std::string& expression) {
        const json r =
            call("Runtime.evaluate",
                 {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
        if (r.contains("exceptionDetails")) {
            ADD_FAILURE() << expression << ": " << r["exceptionDetails"].dump();
            return nullptr;
        }
        return r["result"].value("value", json());
    }

    // Polls the expression until it is true.
    bool wait_until(const std::string& expression, std::chrono::milliseconds timeout) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (evaluate(expression) == true) return true;
            browser_.pump(200ms);
        }
        return false;
    }

    // Sets the viewport's width, waits until the chart is drawn for it, and saves the whole
    // page as a PNG.
    void screenshot(int width, const std::string& path) {
        call(
            "Emulation.setDeviceMetricsOverride",
            {{"width", width}, {"height", 900}, {"deviceScaleFactor", 1}, {"mobile", width < 600}});
        EXPECT_TRUE(wait_until(
            "['chart', 'temperature-chart'].every(id => { const s = document.getElementById(id);"
            "const b = s && s.parentElement; return s !== null && s.viewBox.baseVal.width "
            "=== Math.max(280, Math.round(b.clientWidth)); })",
            5s))
            << "the charts were not drawn again at " << width << " px";
        // Every axis label whole, inside its chart.
        const json outside = evaluate(LABELS_OUTSIDE);
        EXPECT_EQ(outside, json::array()) << "labels outside their chart at " << width << " px";
        EXPECT_GE(evaluate("document.querySelectorAll('svg[role=img] text').length"), 8);
        // Nothing wider than the screen: no sideways scrolling on a phone.
        EXPECT_EQ(evaluate("document.documentElement.scrollWidth <= " + std::to_string(width)),
                  true)
            << "the page is wider than " << width
            << " px: " << evaluate("document.documentElement.scrollWidth");
        // Nor is anything wider than the panel it is in.
        EXPECT_EQ(evaluate("Array.from(document.querySelectorAll('.panel, .tile')).filter(p => "
                           "p.scrollWidth > p.clientWidth).map(p => p.id || p.className)"),
                  json::array())
            << "panels overflowing at " << width << " px";
        const json metrics = call("Page.getLayoutMetrics");
        const double height = metrics["cssContentSize"].value("height", 900.0);
        const json shot = call(
            "Page.captureScreenshot",
            {{"format", "png"},
             {"captureBeyondViewport", true},
             {"clip", {{"x", 0}, {"y", 0}, {"width", width}, {"height", height}, {"scale", 1}}}});
        const std::string png = decode_base64(shot.value("data", ""));
        EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        std::ofstream(path, std::ios::binary) << png;
        std::cout << "screenshot " << path << " (" << png.size() << " bytes)\n";
    }

  private:
    test::HeadlessChromium& browser_;
    std::string session_;
};

// The cards as the page shows them.
const char* const SHOWN_CARDS =
    "Array.from(document.querySelectorAll('#cards tbody tr')).map(r => ({"
    "name: r.querySelector('.name').textContent, state: r.querySelector('.state').textContent,"
    "rate: r.querySelector('.rate-cell').textContent,"
    "kernel: r.querySelector('.card-kernel')?.textContent ?? null,"
    "efficiency: r.querySelector('.efficiency-cell').textContent}))";

// The points of each card's line and the share bars of the chart.
const char* const CHART_POINTS =
    "(() => { const c = document.getElementById('chart'); if (!c) return null; return {"
    "lines: Array.from(c.querySelectorAll('polyline.rate')).map(p => p.points.numberOfItems),"
    "bars: c.querySelectorAll('rect.share').length}; })()";

TEST(Dashboard, ShowsTheCardsTheirHourAndALostCardInABrowser) {
    if (::access(test::CHROMIUM, X_OK) != 0) {
        GTEST_SKIP() << test::CHROMIUM << " is not installed (Debian package chromium)";
    }
    const std::filesystem::path output = VL_DASHBOARD_OUTPUT;
    std::filesystem::create_directories(output);
    test::SoftwareCards cards(3);
    ASSERT_EQ(cards.error(), "");
    // Cards 0 and 2 have sensors (an amdgpu card's files, card 2 a cooler and smaller one), card
    // 1 has none.
    test::SysfsFixture sysfs;
    sysfs.amdgpu(CARD0_ADDRESS);
    sysfs.amdgpu(CARD2_ADDRESS, false);
    sysfs.write(CARD2_ADDRESS, "temp1_input", "57000");
    sysfs.write(CARD2_ADDRESS, "power1_average", "95000000");

    // The browser starts while the miner brings its cards up.
    const auto started = std::chrono::steady_clock::now();
    const auto seconds_in = [&started] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    };
    test::HeadlessChromium browser((output / "chromium.log").string());
    ASSERT_EQ(browser.error(), "");
    // A share target that keeps the miner's console to a few lines a second: the test reads them
    // only now and then, and a full pipe would hold up the miner's threads.
    auto sim = test::start_pool_simulator(WALLET + ".page", {"--zero-bits", "21"});
    const std::uint16_t port = test::free_loopback_port();
    auto env = cards.environment();
    // Card 1's 21st batch never finishes, nor do its next two openings' self-checks: it is lost
    // for good about 30 s later (the waits before its openings shortened to nothing). Card 2's
    // 31st batch loses its device, and it waits 10 minutes before it is opened again.
    env["VL_TEST_FAIL_CARD"] = "1:20:stuck:2,2:30:lost";
    env["VL_TEST_RECOVERY_WAIT_MS"] = "0,2:600000";
    env["VL_TEST_SENSOR_ROOT"] = sysfs.root().string();
    env["VL_TEST_PCI_ADDRESSES"] = CARD0_ADDRESS + ",," + CARD2_ADDRESS;
    auto miner =
        test::start_loopback_miner({"--wallet", WALLET, "--rig", "page", "--threads", "65536",
                                    "--iters", "4", "--api", "127.0.0.1:" + std::to_string(port)},
                                   env);
    ASSERT_TRUE(miner->wait_for_line_containing("AUTHORIZED worker=", 60s)) << miner->error_text();
    // Between looks at the page: the browser's events, and the miner's console read on.
    const auto idle = [&](std::chrono::milliseconds time) {
        miner->wait_for_line([](const std::string&) { return false; }, 1ms);
        browser.pump(time);
    };

    Page page(browser);
    ASSERT_TRUE(page.attached());
    const std::string origin = "http://127.0.0.1:" + std::to_string(port);
    page.call("Emulation.setDeviceMetricsOverride",
              {{"width", 1400}, {"height", 900}, {"deviceScaleFactor", 1}, {"mobile", false}});
    page.call("Page.navigate", {{"url", origin + "/"}});
    ASSERT_TRUE(page.wait_until("document.querySelectorAll('#cards tbody tr').length === 3", 20s))
        << "the page never showed the cards";
    // Gone if the page ever loads again: every update below comes without a reload.
    page.evaluate("window.loadedOnce = true");
    const json at_load = page.evaluate(CHART_POINTS);
    const std::size_t points_at_load =
        at_load.is_object() ? at_load["lines"][0].get<std::size_t>() : 0;
    std::cout << "the page showed the cards " << seconds_in() << " s in, with " << points_at_load
              << " point(s) in its chart\n";

    // The first report, and at least one the page had to fetch by itself.
    ASSERT_TRUE(page.wait_until(
        "(() => { const c = document.querySelectorAll('#chart polyline.rate'); return c.length "
        "=== 3 && c[0].points.numberOfItems > " +
            std::to_string(points_at_load) + "; })()",
        40s))
        << "no update after the page was loaded";
    const auto first_update = std::chrono::steady_clock::now();
    std::cout << "its first update came " << seconds_in() << " s in\n";

    // The cards with the names, kernel forms, states and rates of /summary. The page reads /summary
    // every 2 s: it may be one poll behind, and a report may come between two reads, so the page is
    // compared with a /summary that did not change while the page was read.
    bool cards_match = false;
    json shown;
    json summary;
    for (auto deadline = std::chrono::steady_clock::now() + 8s;
         !cards_match && std::chrono::steady_clock::now() < deadline;) {
        const json before = get_json(port, "/summary");
        shown = page.evaluate(SHOWN_CARDS);
        summary = get_json(port, "/summary");
        const auto figures = [](const json& s) {
            json out = json::array();
            for (const json& c : s["cards"]) {
                out.push_back({c["state"], c["rates"]["10s"], c["hashes_per_joule"]});
            }
            return out;
        };
        if (before.is_object() && summary.is_object() && figures(before) == figures(summary) &&
            shown.is_array() && shown.size() == 3) {
            cards_match = true;
            for (std::size_t k = 0; k < 3; ++k) {
                const json& card = summary["cards"][k];
                // An efficiency where /summary has one (shown as a rate per joule), "–" where not.
                const json& efficiency = card["hashes_per_joule"];
                std::string per_second = shown[k]["efficiency"].get<std::string>();
                if (per_second.ends_with("/J")) per_second.replace(per_second.size() - 1, 1, "s");
                cards_match =
                    cards_match &&
                    shown[k]["name"] ==
                        "gpu" + std::to_string(k) + " " + card["name"].get<std::string>() &&
                    shown[k]["state"] == card["state"] &&
                    shown[k]["kernel"] == "kernel " + card["kernel_form"].get<std::string>() &&
                    shows_rate(shown[k]["rate"], card["rates"]["10s"].get<double>()) &&
                    (efficiency.is_number() ? shows_rate(per_second, efficiency.get<double>())
                                            : shown[k]["efficiency"] == "–");
            }
        }
        if (!cards_match) idle(300ms);
    }
    EXPECT_TRUE(cards_match) << "page: " << shown.dump() << "\n/summary: " << summary.dump();
    std::cout << "the page shows " << shown.dump() << "\n";

    // The chart has a point of each card's line for every point of /history, and a share bar
    // for every report after the first.
    bool chart_matches = false;
    json chart;
    json history;
    for (auto deadline = std::chrono::steady_clock::now() + 8s;
         !chart_matches && std::chrono::steady_clock::now() < deadline;) {
        const json before = get_json(port, "/history");
        chart = page.evaluate(CHART_POINTS);
        history = get_json(port, "/history");
        if (before.is_object() && history.is_object() && chart.is_object() &&
            before["points"].size() == history["points"].size()) {
            const std::size_t n = history["points"].size();
            chart_matches =
                n > 0 && chart["lines"] == json::array({n, n, n}) && chart["bars"] == n - 1;
        }
        if (!chart_matches) idle(300ms);
    }
    EXPECT_TRUE(chart_matches) << "chart: " << chart.dump() << "\n/history: " << history.dump();
    std::cout << "GET /history\n" << history.dump() << "\n";

    // Card 1 failed for good: /summary says lost, and so does the page, card 0 mining on.
    bool lost = false;
    for (auto deadline = std::chrono::steady_clock::now() + 120s;
         !lost && std::chrono::steady_clock::now() < deadline;) {
        const json s = get_json(port, "/summary");
        lost = s.is_object() && s["cards"][1]["state"] == "lost";
        if (!lost) idle(500ms);
    }
    ASSERT_TRUE(lost) << "card 1 was never lost";
    EXPECT_TRUE(
        page.wait_until("(() => { const s = document.querySelectorAll('#cards tbody .state'); "
                        "return s.length === 3 "
                        "&& s[0].textContent === 'mining' && s[1].textContent === 'lost' && "
                        "s[1].classList.contains('state-lost'); })()",
                        8s))
        << page.evaluate(SHOWN_CARDS).dump();

    // Card 2 recovers: /summary has what failed it and its next attempt, 10 minutes on, and the
    // page says both.
    json recovery;
    for (auto deadline = std::chrono::steady_clock::now() + 60s;
         !recovery.is_object() && std::chrono::steady_clock::now() < deadline;) {
        const json s = get_json(port, "/summary");
        if (s.is_object() && s["cards"][2]["state"] == "recovering" &&
            s["cards"][2]["recovery"].is_object() &&
            s["cards"][2]["recovery"]["next_attempt"].is_number()) {
            recovery = s["cards"][2]["recovery"];
        } else {
            idle(500ms);
        }
    }
    ASSERT_TRUE(recovery.is_object()) << "card 2 never waited to be opened again";
    std::cout << "card 2's recovery: " << recovery.dump() << "\n";
    const double due_in = recovery["next_attempt"].get<double>() -
                          std::chrono::duration<double>(
                              std::chrono::system_clock::now().time_since_epoch())
                              .count();
    EXPECT_GT(due_in, 400.0);
    EXPECT_LE(due_in, 600.5);
    const std::string reason = recovery["reason"].get<std::string>();
    EXPECT_TRUE(page.wait_until(
        "(() => { const r = Array.from(document.querySelectorAll("
        "'#cards tbody tr[data-card=\"2\"] .recovery')).map(e => e.textContent); "
        "return r.length === 2 && r[0] === " +
            json(reason).dump() +
            " && /^next attempt in \\d+ min( \\d+ s)?, at \\d\\d:\\d\\d:\\d\\d$/.test(r[1]); })()",
        8s))
        << page.evaluate("Array.from(document.querySelectorAll('.recovery')).map(e => "
                         "e.textContent)")
               .dump();

    // The rig's efficiency over cards 0 and 2, and the temperature chart with their two lines.
    EXPECT_TRUE(page.wait_until(
        "/^\\d+(\\.\\d+)? [kMG]?H\\/J$/.test(document.getElementById('total-efficiency')."
        "textContent) && document.getElementById('total-power').textContent.includes('2 of 3 "
        "cards') && !document.getElementById('temperature-panel').hidden && "
        "document.querySelectorAll('#temperature-chart polyline.rate').length === 2",
        8s))
        << page.evaluate("[document.getElementById('total-efficiency').textContent, "
                         "document.getElementById('total-power').textContent]")
               .dump();
    EXPECT_EQ(page.evaluate("window.loadedOnce === true"), true) << "the page was loaded again";

    // Screenshots at a phone's and a desktop's width, light and dark; the dark scheme changes
    // the page's colours.
    const json light_background = page.evaluate("getComputedStyle(document.body).backgroundColor");
    page.screenshot(1400, (output / "page-1400.png").string());
    page.screenshot(1000, (output / "page-1000.png").string());  // the table at its tightest
    page.screenshot(400, (output / "page-400.png").string());
    page.call("Emulation.setEmulatedMedia",
              {{"features", json::array({{{"name", "prefers-color-scheme"}, {"value", "dark"}}})}});
    const json dark_background = page.evaluate("getComputedStyle(document.body).backgroundColor");
    EXPECT_NE(dark_background, light_background);
    page.screenshot(400, (output / "page-400-dark.png").string());
    page.screenshot(1400, (output / "page-1400-dark.png").string());

    // The console stayed clean and every request went to the program's own origin.
    browser.pump(100ms);
    std::map<std::string, std::string> urls;  // request id -> URL
    std::set<std::string> paths;
    std::size_t page_bytes = 0;
    for (const json& event : browser.events()) {
        const std::string method = event.value("method", "");
        const json& p = event["params"];
        if (method == "Runtime.consoleAPICalled") {
            const std::string type = p.value("type", "");
            EXPECT_TRUE(type != "error" && type != "assert") << event.dump();
        }
        if (method == "Runtime.exceptionThrown") ADD_FAILURE() << event.dump();
        if (method == "Log.entryAdded") {
            EXPECT_NE(p["entry"].value("level", ""), "error") << event.dump();
        }
        if (method == "Network.requestWillBeSent") {
            const std::string url = p["request"].value("url", "");
            urls[p.value("requestId", "")] = url;
            EXPECT_EQ(url.rfind(origin + "/", 0), 0u) << "a request outside the origin: " << url;
            if (url.rfind(origin, 0) == 0) paths.insert(url.substr(origin.size()));
        }
        if (method == "Network.responseReceived" &&
            p["response"].value("url", "") == origin + "/") {
            const json& headers = p["response"]["headers"];
            EXPECT_EQ(headers.value("Content-Security-Policy", ""),
                      "default-src 'self'; base-uri 'none'; form-action 'none'; "
                      "frame-ancestors 'none'");
            EXPECT_EQ(headers.value("X-Content-Type-Options", ""), "nosniff");
        }
        if (method == "Network.loadingFinished") {
            const std::string url = urls[p.value("requestId", "")];
            const std::string path = url.substr(std::min(url.size(), origin.size()));
            if (path == "/" || path == "/app.js" || path == "/app.css" || path == "/favicon.svg") {
                page_bytes += p.value("encodedDataLength", std::size_t{0});
            }
        }
    }
    for (const char* path : {"/", "/app.js", "/app.css", "/summary", "/history"}) {
        EXPECT_TRUE(paths.count(path)) << path << " was never requested";
    }
    std::cout << "the page loaded " << page_bytes << " bytes (headers included) besides "
              << "/summary and /history; requests:";
    for (const std::string& path : paths) std::cout << " " << path;
    std::cout << "\n";

    // The miner goes away: the page says so plainly, and keeps the last figures.
    miner->stop(SIGKILL);
    EXPECT_TRUE(page.wait_until(
        "(() => { const a = document.getElementById('offline'); return !a.hidden && "
        "a.textContent.includes('is not answering'); })()",
        10s))
        << "no notice after the miner stopped";
    EXPECT_EQ(page.evaluate("document.querySelectorAll('#cards tbody tr').length"), 3);
    std::cout
        << "after the miner stopped: "
        << page.evaluate("document.getElementById('offline').textContent")
        << "\nfrom the first update to the end: "
        << std::chrono::duration<double>(std::chrono::steady_clock::now() - first_update).count()
        << " s\n";
    sim->stop(SIGTERM);
}

// A pool that never lets the miner mine: the pool tile names the cause, not a green "Connected".
TEST(Dashboard, ThePoolTileSaysWhyNothingIsMined) {
    if (::access(test::CHROMIUM, X_OK) != 0) {
        GTEST_SKIP() << test::CHROMIUM << " is not installed (Debian package chromium)";
    }
    const std::filesystem::path output = VL_DASHBOARD_OUTPUT;
    std::filesystem::create_directories(output);
    test::HeadlessChromium browser((output / "chromium-pool.log").string());
    ASSERT_EQ(browser.error(), "");
    struct Case {
        const char* name;
        std::string sim_worker;
        std::vector<std::string> sim_extra;
        const char* state;
        const char* detail;  // a regular expression
    };
    const Case cases[] = {
        {"a refused worker",
         WALLET + ".someone-else",
         {"--zero-bits", "16"},
         "Worker refused",
         "unknown worker"},
        {"a silent pool",
         WALLET + ".page",
         {"--silent"},
         "No answer",
         "connected, no answer for [0-9]+ s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto sim = test::start_pool_simulator(c.sim_worker, c.sim_extra);
        const std::uint16_t port = test::free_loopback_port();
        auto miner = test::start_loopback_miner({"--wallet", WALLET, "--rig", "page", "--threads",
                                                 "65536", "--iters", "4", "--api",
                                                 "127.0.0.1:" + std::to_string(port)});
        ASSERT_TRUE(miner->wait_for_line_containing("connecting to ", 60s)) << miner->error_text();
        Page page(browser);
        ASSERT_TRUE(page.attached());
        page.call("Page.navigate", {{"url", "http://127.0.0.1:" + std::to_string(port) + "/"}});
        // Null until the page has loaded.
        const std::string state =
            "(document.getElementById('pool-state') || {textContent: null}).textContent";
        EXPECT_TRUE(page.wait_until(state + " === '" + c.state + "'", 30s)) << page.evaluate(state);
        const json detail = page.evaluate("document.getElementById('pool-since').textContent");
        ASSERT_TRUE(detail.is_string());
        EXPECT_TRUE(std::regex_match(detail.get<std::string>(), std::regex(c.detail))) << detail;
        EXPECT_EQ(page.evaluate("document.getElementById('pool-state').className"), "big bad");
        std::cout << c.name << ": the pool tile says " << page.evaluate(state) << " / " << detail
                  << "\n";
        miner->stop(SIGKILL);
        EXPECT_EQ(sim->stop(SIGTERM), 0);
    }
}

}  // namespace
}  // namespace vl
