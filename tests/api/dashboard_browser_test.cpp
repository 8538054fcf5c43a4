// The status page in a real browser: Debian's chromium, headless, on the loopback miner of
// dashboard_run.h (three software cards against the simulator, gpu1 lost for good, gpu2
// recovering, two with fixture sensors). The run is brought up once for the suite; each test
// looks at one thing of it: the page's updates, the cards and the chart as /summary and /history
// have them, the lost and the recovering card, the efficiency and the temperatures, the layout
// at every width with the longest texts the miner can show, the dark scheme, the requests and
// the console, and the notice when a miner stops answering.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "api/browser_page.h"
#include "api/dashboard_run.h"
#include "api/headless_chromium.h"
#include "api/http_client.h"
#include "bin/loopback_pool.h"
#include "support/run_process.h"
#include "support/software_cards.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using test::BrowserPage;
using test::get_json;

const std::string& WALLET = test::TEST_WALLET;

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

// A tab fed the longest texts has them in place and both charts drawn.
const char* const LONGEST_TEXTS_SHOWN =
    "(() => { const s = document.querySelectorAll('#cards tbody .state'); return s.length === 3 "
    "&& s[1].textContent === 'lost' && s[2].textContent === 'recovering' && "
    "document.getElementById('job-id').textContent.length === 256 && "
    "document.getElementById('chart') !== null && "
    "document.getElementById('temperature-chart') !== null; })()";

bool chromium_missing() {
    return ::access(test::CHROMIUM, X_OK) != 0;
}

// The one run of the suite, brought up before its first test and ended after its last.
class Dashboard : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (!chromium_missing()) run_ = new test::DashboardRun();
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    void SetUp() override {
        if (chromium_missing()) {
            GTEST_SKIP() << test::CHROMIUM << " is not installed (Debian package chromium)";
        }
        ASSERT_EQ(run_->error(), "");
    }

    // The layout of a tab at the width: nothing outside its box, every chart's labels there.
    static void expect_layout_holds(BrowserPage& page, int width) {
        page.set_width(width);
        EXPECT_EQ(page.layout_faults(), json::array()) << "at " << width << " px";
        EXPECT_GE(page.evaluate("document.querySelectorAll('svg[role=img] text').length"), 8);
    }

    static test::DashboardRun* run_;
};

test::DashboardRun* Dashboard::run_ = nullptr;

// The first report after the page was loaded, and at least one the page had to fetch by itself,
// come into it without a reload.
TEST_F(Dashboard, UpdatesWithoutReloading) {
    BrowserPage& page = run_->page();
    ASSERT_TRUE(page.wait_until(
        "(() => { const c = document.querySelectorAll('#chart polyline.rate'); return c.length "
        "=== 3 && c[0].points.numberOfItems > " +
            std::to_string(run_->points_at_load()) + "; })()",
        40s))
        << "no update after the page was loaded";
    std::cout << "its first update came " << run_->seconds_in() << " s in\n";
    EXPECT_EQ(page.evaluate("window.loadedOnce === true"), true) << "the page was loaded again";
}

// The cards with the names, kernel forms, states, rates and efficiencies of /summary. The page
// reads /summary every 2 s: it may be one poll behind, and a report may come between two reads,
// so the page is compared with a /summary that did not change while the page was read.
TEST_F(Dashboard, ShowsTheCardsAsTheSummaryHasThem) {
    const auto figures = [](const json& s) {
        json out = json::array();
        for (const json& c : s["cards"]) {
            out.push_back({c["state"], c["rates"]["10s"], c["hashes_per_joule"]});
        }
        return out;
    };
    // An efficiency where /summary has one (shown as a rate per joule), "–" where not.
    const auto shows_efficiency = [](std::string shown, const json& per_joule) {
        if (!per_joule.is_number()) return shown == "–";
        if (shown.ends_with("/J")) shown.replace(shown.size() - 1, 1, "s");
        return shows_rate(shown, per_joule.get<double>());
    };
    bool cards_match = false;
    json shown;
    json summary;
    for (auto deadline = std::chrono::steady_clock::now() + 8s;
         !cards_match && std::chrono::steady_clock::now() < deadline;) {
        const json before = get_json(run_->port(), "/summary");
        shown = run_->page().evaluate(SHOWN_CARDS);
        summary = get_json(run_->port(), "/summary");
        cards_match = before.is_object() && summary.is_object() &&
                      figures(before) == figures(summary) && shown.is_array() && shown.size() == 3;
        for (std::size_t k = 0; cards_match && k < 3; ++k) {
            const json& card = summary["cards"][k];
            cards_match =
                shown[k]["name"] ==
                    "gpu" + std::to_string(k) + " " + card["name"].get<std::string>() &&
                shown[k]["state"] == card["state"] &&
                shown[k]["kernel"] == "kernel " + card["kernel_form"].get<std::string>() &&
                shows_rate(shown[k]["rate"], card["rates"]["10s"].get<double>()) &&
                shows_efficiency(shown[k]["efficiency"], card["hashes_per_joule"]);
        }
        if (!cards_match) run_->idle(300ms);
    }
    EXPECT_TRUE(cards_match) << "page: " << shown.dump() << "\n/summary: " << summary.dump();
    std::cout << "the page shows " << shown.dump() << "\n";
}

// The chart has a point of each card's line for every point of /history, and a share bar for
// every report after the first.
TEST_F(Dashboard, DrawsEveryPointOfTheHistory) {
    bool chart_matches = false;
    json chart;
    json history;
    for (auto deadline = std::chrono::steady_clock::now() + 8s;
         !chart_matches && std::chrono::steady_clock::now() < deadline;) {
        const json before = get_json(run_->port(), "/history");
        chart = run_->page().evaluate(CHART_POINTS);
        history = get_json(run_->port(), "/history");
        if (before.is_object() && history.is_object() && chart.is_object() &&
            before["points"].size() == history["points"].size()) {
            const std::size_t n = history["points"].size();
            chart_matches =
                n > 0 && chart["lines"] == json::array({n, n, n}) && chart["bars"] == n - 1;
        }
        if (!chart_matches) run_->idle(300ms);
    }
    EXPECT_TRUE(chart_matches) << "chart: " << chart.dump() << "\n/history: " << history.dump();
    std::cout << "GET /history\n" << history.dump() << "\n";
}

// The rig's efficiency over cards 0 and 2, and the temperature chart with their two lines.
TEST_F(Dashboard, ShowsTheRigsEfficiencyAndTheTemperatures) {
    BrowserPage& page = run_->page();
    EXPECT_TRUE(page.wait_until(
        "/^\\d+(\\.\\d+)? [kMG]?H\\/J$/.test(document.getElementById('total-efficiency')."
        "textContent) && document.getElementById('total-power').textContent.includes('2 of 3 "
        "cards') && !document.getElementById('temperature-panel').hidden && "
        "document.querySelectorAll('#temperature-chart polyline.rate').length === 2",
        40s))
        << page.evaluate(
                   "[document.getElementById('total-efficiency').textContent, "
                   "document.getElementById('total-power').textContent]")
               .dump();
}

// Card 1 failed for good: /summary says lost, and so does the page, card 0 mining on.
TEST_F(Dashboard, ShowsTheLostCardAsLost) {
    bool lost = false;
    for (auto deadline = std::chrono::steady_clock::now() + 120s;
         !lost && std::chrono::steady_clock::now() < deadline;) {
        const json s = get_json(run_->port(), "/summary");
        lost = s.is_object() && s["cards"][1]["state"] == "lost";
        if (!lost) run_->idle(500ms);
    }
    ASSERT_TRUE(lost) << "card 1 was never lost";
    std::cout << "card 1 lost " << run_->seconds_in() << " s in\n";
    EXPECT_TRUE(run_->page().wait_until(
        "(() => { const s = document.querySelectorAll('#cards tbody .state'); "
        "return s.length === 3 "
        "&& s[0].textContent === 'mining' && s[1].textContent === 'lost' && "
        "s[1].classList.contains('state-lost'); })()",
        8s))
        << run_->page().evaluate(SHOWN_CARDS).dump();
}

// Card 2 recovers: /summary has what failed it and its next attempt, 10 minutes on, and the
// page says both.
TEST_F(Dashboard, SaysWhatFailedTheRecoveringCardAndWhenItIsTriedAgain) {
    json recovery;
    for (auto deadline = std::chrono::steady_clock::now() + 60s;
         !recovery.is_object() && std::chrono::steady_clock::now() < deadline;) {
        const json s = get_json(run_->port(), "/summary");
        if (s.is_object() && s["cards"][2]["state"] == "recovering" &&
            s["cards"][2]["recovery"].is_object() &&
            s["cards"][2]["recovery"]["next_attempt"].is_number()) {
            recovery = s["cards"][2]["recovery"];
        } else {
            run_->idle(500ms);
        }
    }
    ASSERT_TRUE(recovery.is_object()) << "card 2 never waited to be opened again";
    std::cout << "card 2's recovery: " << recovery.dump() << "\n";
    const double due_in =
        recovery["next_attempt"].get<double>() -
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    EXPECT_GT(due_in, 400.0);
    EXPECT_LE(due_in, 600.5);
    const std::string reason = recovery["reason"].get<std::string>();
    EXPECT_TRUE(run_->page().wait_until(
        "(() => { const r = Array.from(document.querySelectorAll("
        "'#cards tbody tr[data-card=\"2\"] .recovery')).map(e => e.textContent); "
        "return r.length === 2 && r[0] === " +
            json(reason).dump() +
            " && /^next attempt in \\d+ min( \\d+ s)?, at \\d\\d:\\d\\d:\\d\\d$/.test(r[1]); })()",
        8s))
        << run_->page()
               .evaluate(
                   "Array.from(document.querySelectorAll('.recovery')).map(e => "
                   "e.textContent)")
               .dump();
}

// "2025-06-01T14:02:11Z".
std::string utc_text(double unix_seconds) {
    const auto whole = static_cast<std::time_t>(unix_seconds);
    std::tm parts{};
    gmtime_r(&whole, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

// The package's alerting rules over the cards' states as /metrics exported them, each held for
// 12 minutes in a promtool unit test: VlMinerCardDown fires for the cards given, with the
// labels the miner exported, from the 10th minute on, and for no other card. promtool's
// verdict and output; nullopt without promtool.
std::optional<std::pair<bool, std::string>> card_down_alerts(const std::string& metrics,
                                                             const std::vector<json>& down) {
    if (std::system("command -v promtool >/dev/null 2>&1") != 0) return std::nullopt;
    const std::string path = std::string(VL_DASHBOARD_OUTPUT) + "/card-down.rules.test.yml";
    std::ofstream file(path);
    file << "rule_files:\n  - " << VL_SOURCE_DIR << "/packaging/prometheus/vl-gpu-miner.rules.yml\n"
         << "evaluation_interval: 1m\ntests:\n  - interval: 1m\n    input_series:\n";
    static const std::regex sample(R"(^(vl_miner_card_state\{[^}]*\}) ([01])$)");
    std::istringstream lines(metrics);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (!std::regex_match(line, m, sample)) continue;
        file << "      - series: '" << m[1] << "'\n        values: \"" << m[2] << "x12\"\n";
    }
    const std::string alerts = R"(ALERTS{alertname="VlMinerCardDown",alertstate="firing")";
    file << "    promql_expr_test:\n      - expr: '" << alerts << "}'\n        eval_time: 9m\n"
         << "        exp_samples: []\n      - expr: '" << alerts << "}'\n"
         << "        eval_time: 11m\n        exp_samples:\n";
    for (const json& card : down) {
        file << "          - labels: '" << alerts << ",severity=\"warning\",card=\""
             << card["index"].get<int>() << "\",name=\"" << card["name"].get<std::string>()
             << "\"}'\n            value: 1\n";
    }
    file.close();
    const test::ProcessResult run =
        test::run_process({"/bin/sh", "-c", "promtool test rules " + path + " 2>&1"});
    return std::pair{run.exit_status == 0, run.out};
}

// The page's first row as a reader sees it: the cards tile's tone, its count and the cards it
// names (any kind of space as one), and the pool tile's tone.
const char* const TOP_ROW =
    "[document.getElementById('cards-tile').className, document.getElementById('cards-mining')"
    ".textContent, document.getElementById('cards-mining').className, document.getElementById("
    "'cards-down').textContent.replace(/\\s+/g, ' '), document.getElementById('pool-state')"
    ".className]";

// With card 1 lost and card 2 recovering beside card 0: /health stays 200 and says which cards
// are down, since when and why, as /summary and /metrics have them, and the page's first row
// says "1 of 3 cards mining" in amber and names them, the pool tile green.
TEST_F(Dashboard, SaysUpTopHowManyCardsMineAndHealthNamesTheOthers) {
    json s;
    for (auto deadline = std::chrono::steady_clock::now() + 120s;
         !(s.is_object() && s["cards"][1]["state"] == "lost" &&
           s["cards"][2]["state"] == "recovering" && s["cards"][2]["recovery"].is_object()) &&
         std::chrono::steady_clock::now() < deadline;
         run_->idle(500ms)) {
        s = get_json(run_->port(), "/summary");
    }
    ASSERT_EQ(s["cards"][2]["state"], "recovering") << s.dump();
    ASSERT_EQ(s["cards"][0]["state"], "mining") << s.dump();
    const auto health = test::http_request(run_->port(), "GET", "/health");
    ASSERT_TRUE(health);
    std::cout << "GET /health: " << health->status << " " << health->body;
    EXPECT_EQ(health->status, 200);
    std::string expected_health = "degraded:";
    std::vector<std::string> page_down;
    for (const std::size_t k : {1u, 2u}) {
        const json& card = s["cards"][k];
        const double since = card["recovery"]["since"].get<double>();
        EXPECT_GT(since, 1.6e9);
        expected_health += std::string(k == 1 ? " " : ", ") + "gpu" + std::to_string(k) + " " +
                           card["state"].get<std::string>() + " since " + utc_text(since) + " (" +
                           card["recovery"]["reason"].get<std::string>() + ")";
        page_down.push_back("gpu" + std::to_string(k) + " " + card["state"].get<std::string>() +
                            " since " +
                            run_->page()
                                .evaluate("new Date(" + std::to_string(since * 1000) +
                                          ").toLocaleTimeString([], {hour: '2-digit', minute: "
                                          "'2-digit', second: '2-digit', hourCycle: 'h23'})")
                                .get<std::string>());
    }
    EXPECT_EQ(health->body, expected_health + "\n");
    const auto metrics = test::http_request(run_->port(), "GET", "/metrics");
    ASSERT_TRUE(metrics);
    EXPECT_NE(metrics->body.find("vl_miner_card_state{card=\"2\",name=\"" +
                                 s["cards"][2]["name"].get<std::string>() +
                                 "\",state=\"recovering\"} 1\n"),
              std::string::npos);
    // The card-down alert over the states exported: for cards 1 and 2, not card 0.
    if (const auto alerts = card_down_alerts(metrics->body, {s["cards"][1], s["cards"][2]})) {
        EXPECT_TRUE(alerts->first) << alerts->second;
        std::cout << "promtool over the exported card states: " << alerts->second;
    }

    const json expected = {"tile warn", "1 of 3 cards mining", "big warn",
                           page_down[0] + " · " + page_down[1], "big good"};
    EXPECT_TRUE(run_->page().wait_until(
        "JSON.stringify(" + std::string(TOP_ROW) + ") === " + json(expected.dump()).dump(), 8s))
        << run_->page().evaluate(TOP_ROW).dump() << " vs " << expected.dump();
    std::cout << "the page's first row: " << run_->page().evaluate(TOP_ROW).dump() << "\n";
    const std::string path = run_->output() / "card-down-1400.png";
    std::cout << "screenshot " << path << " (" << run_->page().save_screenshot(path) << " bytes)\n";
}

// With the longest texts and figures the miner can show, in a tab of its own: every panel and
// tile holds what it shows inside its box, and every chart label lies inside its chart, at a
// phone's, a narrow desktop's and a wide desktop's width (screenshots of each) and at every
// width between a small phone's and a wide screen's.
TEST_F(Dashboard, HoldsEveryPanelInsideItsBoxWithTheLongestTexts) {
    auto page = run_->open_page(run_->origin(), true);
    ASSERT_TRUE(page->wait_until(LONGEST_TEXTS_SHOWN, 40s))
        << page->evaluate("document.getElementById('cards').textContent");
    const std::string stacked = "document.getElementById('cards').classList.contains('stacked')";
    for (int width : {1400, 1000, 400}) {
        expect_layout_holds(*page, width);
        // A wide desktop has room for the table, a phone only for the cards one under another.
        const json is_stacked = page->evaluate(stacked);
        if (width != 1000) {
            EXPECT_EQ(is_stacked, width == 400);
        }
        const std::string path = (run_->output() / ("page-" + std::to_string(width) + ".png"));
        std::cout << "at " << width << " px the cards are "
                  << (is_stacked == true ? "stacked" : "a table") << "; screenshot " << path << " ("
                  << page->save_screenshot(path) << " bytes)\n";
    }
    for (int width = 320; width <= 1600; width += 40) expect_layout_holds(*page, width);
    EXPECT_EQ(page->console_errors(), json::array());
}

// The dark scheme changes the page's colours, and holds the longest texts as the light one.
TEST_F(Dashboard, TheDarkSchemeChangesTheColours) {
    auto page = run_->open_page(run_->origin(), true);
    ASSERT_TRUE(page->wait_until(LONGEST_TEXTS_SHOWN, 40s));
    const std::string background = "getComputedStyle(document.body).backgroundColor";
    const json light = page->evaluate(background);
    page->call(
        "Emulation.setEmulatedMedia",
        {{"features", json::array({{{"name", "prefers-color-scheme"}, {"value", "dark"}}})}});
    EXPECT_NE(page->evaluate(background), light);
    for (int width : {400, 1400}) {
        expect_layout_holds(*page, width);
        const std::string path = run_->output() / ("page-" + std::to_string(width) + "-dark.png");
        std::cout << "screenshot " << path << " (" << page->save_screenshot(path) << " bytes)\n";
    }
    EXPECT_EQ(page->console_errors(), json::array());
}

// A miner that goes away: its page says so plainly, and keeps the last figures. A miner of its
// own (one card, beside the run's on the same simulator), so that the run's goes on.
TEST_F(Dashboard, SaysPlainlyWhenTheMinerStopsAnswering) {
    test::SoftwareCards card(1);
    ASSERT_EQ(card.error(), "");
    const std::uint16_t port = test::free_loopback_port();
    auto miner =
        test::start_loopback_miner({"--wallet", WALLET, "--rig", "page", "--threads", "65536",
                                    "--iters", "4", "--api", "127.0.0.1:" + std::to_string(port)},
                                   card.environment());
    ASSERT_TRUE(miner->wait_for_line_containing("AUTHORIZED worker=", 60s)) << miner->error_text();
    auto page = run_->open_page("http://127.0.0.1:" + std::to_string(port), false);
    const std::string rate = "document.getElementById('total-rate').textContent";
    ASSERT_TRUE(page->wait_until(
        "document.querySelectorAll('#cards tbody tr').length === 1 && " + rate + " !== '–'", 20s));
    miner->stop(SIGKILL);
    EXPECT_TRUE(page->wait_until(
        "(() => { const a = document.getElementById('offline'); return !a.hidden && "
        "a.textContent.includes('is not answering'); })()",
        10s))
        << "no notice after the miner stopped";
    EXPECT_EQ(page->evaluate("document.querySelectorAll('#cards tbody tr').length"), 1);
    EXPECT_NE(page->evaluate(rate), "–");
    std::cout << "after the miner stopped: "
              << page->evaluate("document.getElementById('offline').textContent") << "\n";
}

// Over the whole run the page's console stayed clean, every request went to the program's own
// origin, "/" came with its headers, and the page was never loaded again.
TEST_F(Dashboard, TalksOnlyToItsOwnOriginWithACleanConsole) {
    BrowserPage& page = run_->page();
    run_->idle(100ms);
    EXPECT_EQ(page.console_errors(), json::array());
    EXPECT_EQ(page.evaluate("window.loadedOnce === true"), true) << "the page was loaded again";
    const std::string origin = run_->origin();
    std::map<std::string, std::string> urls;  // request id -> URL
    std::set<std::string> paths;
    std::size_t page_bytes = 0;
    for (const json& event : run_->browser().events()) {
        if (event.value("sessionId", "") != page.session()) continue;
        const std::string method = event.value("method", "");
        const json& p = event["params"];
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
}

// A pool that never lets the miner mine: the pool tile names the cause, not a green "Connected".
TEST(DashboardPoolTile, SaysWhyNothingIsMined) {
    if (chromium_missing()) {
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
        BrowserPage page(browser);
        ASSERT_TRUE(page.attached());
        page.navigate("http://127.0.0.1:" + std::to_string(port) + "/");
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
