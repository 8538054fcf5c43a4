#include "api/render.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "api/routes.h"
#include "base/utf8.h"
#include "support/expected_agent.h"

namespace vl {
namespace {

using nlohmann::json;

// Two cards: one mining with a PCI address, one lost without; a job, a connected pool.
StatusSnapshot sample_status() {
    StatusSnapshot s;
    s.version = std::string(test::EXPECTED_VERSION);
    s.agent = test::EXPECTED_AGENT;
    s.uptime_seconds = 125.5;
    s.worker = "0123.rig";
    s.devfee_worker = "abcd.devfee";
    s.pool.host = "127.0.0.1";
    s.pool.port = 3939;
    s.pool.connected = true;
    s.pool.since_unix_seconds = 1'765'900'000;
    s.pool.connections = 2;
    s.pool.last_error = "connection closed / read error";
    s.pool.last_error_detail = "end of stream";
    s.pool.phase = PoolPhase::receiving;
    s.pool.authorization = Authorization::authorized;
    s.phase_seconds = 40.5;
    s.options.temp_limit = 85;
    s.options.exit_on_lost_card = true;
    s.options.pool_timeout = 60;
    s.job.present = true;
    s.job.id = "j7";
    s.job.height = 4411;
    s.job.zero_bits = 14;
    s.job.received_unix_seconds = 1'765'900'100;
    s.job_age_seconds = 3.25;
    s.total_rates = {3e6, 2.5e6, 2e6};
    s.rate_interval_seconds = 10.0;
    s.submitted = 9;
    s.accepted = 7;
    s.rejected = 2;
    s.low_diff_rejects = 1;
    s.cpu_filtered = 3;
    s.dropped = 4;
    s.unanswered = 2;
    s.oldest_unanswered_seconds = 4.5;
    s.lost_unanswered = 11;
    CardSnapshot a;
    a.index = 0;
    a.label = "Card \"A\" \\ (Vulkan)\nx";  // quotes, a backslash and a line feed
    a.pci_address = "0000:03:00.0";
    a.kernel_form = "GPU form with 16-bit types";
    a.state = CardState::mining;
    a.send_wait_seconds = 0.25;  // a send under way, not yet long enough to be blocked
    a.counts[CardCounter::threads] = 65536;
    a.counts[CardCounter::iters] = 4;
    a.counts[CardCounter::nonces] = 123'456'789'012;
    a.counts[CardCounter::batches] = 39'042;
    a.counts[CardCounter::submitted] = 9;
    a.counts[CardCounter::accepted] = 7;
    a.counts[CardCounter::rejected] = 1;
    a.counts[CardCounter::failures] = 2;
    a.counts[CardCounter::recoveries] = 2;
    a.rates = {3e6, 2.5e6, 2e6};
    a.readings = {64.0, 78.0, 182.0, 55.0, 1850};
    CardSnapshot b;
    b.index = 1;
    b.label = "llvmpipe (Vulkan)";
    b.state = CardState::lost;
    b.counts[CardCounter::failures] = 5;
    b.recovery = CardRecovery{"device lost: the batch hung", "self-check hung", 2, 0.0};
    s.cards = {a, b};
    return s;
}

TEST(RenderSummary, EveryMemberFromTheSnapshot) {
    const json j = json::parse(render_summary(sample_status()));
    EXPECT_EQ(j["version"], std::string(test::EXPECTED_VERSION));
    EXPECT_EQ(j["agent"], test::EXPECTED_AGENT);
    EXPECT_DOUBLE_EQ(j["uptime_seconds"].get<double>(), 125.5);
    EXPECT_EQ(j["worker"], "0123.rig");
    EXPECT_EQ(j["devfee_worker"], "abcd.devfee");
    EXPECT_EQ(j["options"], json::parse(R"({"temp_limit":85,"exit_on_lost_card":true,
        "pool_timeout":60,"benchmark_seconds":null})"));
    EXPECT_EQ(json::parse(render_summary(StatusSnapshot{}))["options"],
              json::parse(R"({"temp_limit":null,"exit_on_lost_card":false,"pool_timeout":null,
                  "benchmark_seconds":null})"));
    EXPECT_EQ(j["pool"], json::parse(R"({"host":"127.0.0.1","port":3939,"connected":true,
        "state":"pool connected","since":1765900000,"connections":2,"authorization":"authorized",
        "refusal":null,"awaiting":null,"awaiting_seconds":null,"unanswered_shares":2,
        "unanswered_seconds":4.5,
        "last_error":"connection closed / read error","last_error_detail":"end of stream"})"));
    EXPECT_EQ(j["job"], json::parse(R"({"id":"j7","height":4411,"zero_bits":14,
        "received":1765900100,"age_seconds":3.25})"));
    EXPECT_EQ(j["totals"], json::parse(R"({"rates":{"10s":3e6,"60s":2.5e6,"15min":2e6},
        "submitted":9,"accepted":7,"rejected":2,"low_difficulty_rejects":1,"cpu_filtered":3,
        "dropped":4,"unanswered":2,"lost_unanswered":11,"power_watts":182.0,"hashes_per_joule":16483.516483516483})"));
    ASSERT_EQ(j["cards"].size(), 2u);
    EXPECT_EQ(j["cards"][0], json::parse(R"({"index":0,"name":"Card \"A\" \\ (Vulkan)\nx",
        "pci_address":"0000:03:00.0","kernel_form":"GPU form with 16-bit types",
        "state":"mining","send_wait_seconds":0.25,"threads":65536,"iters":4,"rates":{"10s":3e6,"60s":2.5e6,"15min":2e6},"nonces":123456789012,"batches":39042,"submitted":9,
        "accepted":7,"rejected":1,"failures":2,"recoveries":2,
        "health":{"temperature_celsius":64.0,"junction_celsius":78.0,
        "power_watts":182.0,"fan_percent":55.0,"fan_rpm":1850},
        "hashes_per_joule":16483.516483516483,"recovery":null})"));
    EXPECT_TRUE(j["cards"][1]["pci_address"].is_null());
    EXPECT_TRUE(j["cards"][1]["kernel_form"].is_null());
    EXPECT_TRUE(j["cards"][1]["health"].is_null());  // a card without sensors
    EXPECT_EQ(j["cards"][1]["state"], "lost");
    EXPECT_EQ(j["cards"][1]["failures"], 5);
    EXPECT_EQ(j["cards"][1]["recoveries"], 0);
    EXPECT_TRUE(j["cards"][1]["hashes_per_joule"].is_null());  // no power reading
    EXPECT_EQ(j["cards"][1]["recovery"], json::parse(R"({"reason":"device lost: the batch hung",
        "since":null,"last_error":"self-check hung","failed_attempts":2,"next_attempt":null})"));
}

// Efficiency only where a power reading above zero and a measured rate meet: otherwise null,
// never 0; the rig's figure covers the cards with a reading.
TEST(RenderSummary, EfficiencyOnlyWithAPowerReadingAndAMeasuredRate) {
    // Card a mines at 3 MH/s, card b at 0.5 MH/s.
    struct Case {
        const char* what = "";
        std::optional<double> power_a = 150.0;
        std::optional<double> power_b = 50.0;
        double interval = 10.0;  // of the report the rates come from
        CardState state_b = CardState::mining;
        // In hashes per joule, or watts; null where there is none.
        json card_a = 2e4;
        json card_b = 1e4;
        json rig_watts = 200.0;
        json rig_efficiency = 1.75e4;
    };
    const Case cases[] = {
        {.what = "both cards"},
        {.what = "one card without power",
         .power_b = std::nullopt,
         .card_b = nullptr,
         .rig_watts = 150.0,
         .rig_efficiency = 2e4},
        {.what = "a reading of 0 W is no reading",
         .power_a = 0.0,
         .card_a = nullptr,
         .rig_watts = 50.0,
         .rig_efficiency = 1e4},
        {.what = "no card with power",
         .power_a = std::nullopt,
         .power_b = std::nullopt,
         .card_a = nullptr,
         .card_b = nullptr,
         .rig_watts = nullptr,
         .rig_efficiency = nullptr},
        {.what = "before the first report",
         .interval = 0.0,
         .card_a = nullptr,
         .card_b = nullptr,
         .rig_efficiency = nullptr},
        // A card that is not mining has no figure of its own; the rig counts its power.
        {.what = "card b recovering", .state_b = CardState::recovering, .card_b = nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StatusSnapshot s = sample_status();
        s.rate_interval_seconds = c.interval;
        s.cards[0].rates.last_10s = 3e6;
        s.cards[0].readings = CardReadings{};
        s.cards[0].readings.power_watts = c.power_a;
        s.cards[1].rates.last_10s = 5e5;
        s.cards[1].readings.power_watts = c.power_b;
        s.cards[1].state = c.state_b;
        const json j = json::parse(render_summary(s));
        EXPECT_EQ(j["cards"][0]["hashes_per_joule"], c.card_a);
        EXPECT_EQ(j["cards"][1]["hashes_per_joule"], c.card_b);
        EXPECT_EQ(j["totals"]["power_watts"], c.rig_watts);
        EXPECT_EQ(j["totals"]["hashes_per_joule"], c.rig_efficiency);
    }
}

// A recovering card waiting for its next attempt, and one whose attempt is under way.
TEST(RenderSummary, ARecoveringCardsReasonAndNextAttempt) {
    StatusSnapshot s = sample_status();
    s.cards[1].state = CardState::recovering;
    s.cards[1].recovery =
        CardRecovery{"device lost: VK_ERROR_DEVICE_LOST", "", 0, 1765900130.5, 1765900120.25};
    json j = json::parse(render_summary(s));
    EXPECT_EQ(j["cards"][1]["recovery"], json::parse(R"({"reason":
        "device lost: VK_ERROR_DEVICE_LOST","since":1765900120.25,"last_error":null,
        "failed_attempts":0,"next_attempt":1765900130.5})"));
    s.cards[1].recovery->next_attempt_unix_seconds = 0.0;
    j = json::parse(render_summary(s));
    EXPECT_TRUE(j["cards"][1]["recovery"]["next_attempt"].is_null());
}

TEST(RenderSummary, AbsentThingsAreNullAndBadBytesDoNotBreakTheDocument) {
    StatusSnapshot s = sample_status();
    s.job = JobStatus{};
    s.pool = PoolStatus{};
    s.pool.host = "127.0.0.1";
    s.pool.port = 3939;
    s.cards[0].label = "bad \xFF\xFE utf-8";
    const std::string text = render_summary(s);
    const json j = json::parse(text);
    EXPECT_TRUE(j["job"].is_null());
    EXPECT_TRUE(j["pool"]["since"].is_null());
    EXPECT_TRUE(j["pool"]["last_error"].is_null());
    EXPECT_TRUE(j["pool"]["last_error_detail"].is_null());
    EXPECT_TRUE(j["pool"]["authorization"].is_null());  // no connection, no authorization
    EXPECT_TRUE(j["pool"]["awaiting"].is_null());
    EXPECT_EQ(j["pool"]["state"], "pool not connected");
    EXPECT_EQ(j["cards"][0]["name"], "bad \xEF\xBF\xBD\xEF\xBF\xBD utf-8");
    s.job.present = true;  // a job without a height
    EXPECT_TRUE(json::parse(render_summary(s))["job"]["height"].is_null());
}

// What a connected pool leaves the miner waiting for, and a refused worker with the pool's text.
TEST(RenderSummary, ThePoolsStateWhileConnected) {
    struct Case {
        const char* name = "";
        PoolPhase phase = PoolPhase::receiving;
        Authorization authorization = Authorization::pending;
        bool job = false;      // one is present
        const char* expected;  // the pool's members beyond host, port, since and connections
    };
    const Case cases[] = {
        {.name = "silent at subscribe",
         .phase = PoolPhase::subscribing,
         .authorization = Authorization::pending,
         .expected = R"({"connected":true,"state":"pool connected, no answer for 12 s",
             "authorization":"pending","refusal":null,"awaiting":"subscribe response",
             "awaiting_seconds":12.75})"},
        {.name = "silent at authorize",
         .phase = PoolPhase::authorizing,
         .authorization = Authorization::pending,
         .expected = R"({"connected":true,"state":"pool connected, no answer for 12 s",
             "authorization":"pending","refusal":null,"awaiting":"authorize response",
             "awaiting_seconds":12.75})"},
        {.name = "authorized, no job",
         .phase = PoolPhase::receiving,
         .authorization = Authorization::authorized,
         .expected = R"({"connected":true,"state":"pool connected, no job for 12 s",
             "authorization":"authorized","refusal":null,"awaiting":"job",
             "awaiting_seconds":12.75})"},
        {.name = "refused, no job",
         .phase = PoolPhase::receiving,
         .authorization = Authorization::refused,
         .expected = R"({"connected":true,"state":"worker refused by the pool: unknown worker",
             "authorization":"refused","refusal":"unknown worker","awaiting":"job",
             "awaiting_seconds":12.75})"},
        {.name = "refused, a job all the same",
         .phase = PoolPhase::receiving,
         .authorization = Authorization::refused,
         .job = true,
         .expected = R"({"connected":true,"state":"worker refused by the pool: unknown worker",
             "authorization":"refused","refusal":"unknown worker","awaiting":null,
             "awaiting_seconds":null})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusSnapshot s = sample_status();
        s.pool.phase = c.phase;
        s.pool.authorization = c.authorization;
        s.pool.refusal = "unknown worker";
        s.job.present = c.job;
        s.phase_seconds = 12.75;
        s.unanswered = 0;
        json pool = json::parse(render_summary(s))["pool"];
        for (const char* other :
             {"host", "port", "since", "connections", "last_error", "last_error_detail"}) {
            EXPECT_EQ(pool.erase(other), 1u) << other;
        }
        json expected = json::parse(c.expected);
        expected["unanswered_shares"] = 0;
        expected["unanswered_seconds"] = nullptr;
        EXPECT_EQ(pool, expected);
        const std::string metrics = render_metrics(s, std::nullopt);
        const bool refused = c.authorization == Authorization::refused;
        EXPECT_NE(metrics.find(std::string("\nvl_miner_pool_worker_refused ") +
                               (refused ? "1" : "0") + "\n"),
                  std::string::npos);
        EXPECT_NE(metrics.find(std::string("\nvl_miner_pool_awaiting_seconds ") +
                               (c.job ? "0" : "12.75") + "\n"),
                  std::string::npos)
            << metrics;
    }
}

// Shares that wait for the pool's verdict: counted with the oldest's age, the pool judged not
// answering once that is 30 s, and the awaiting gauge counting from the oldest request.
TEST(RenderSummary, SharesWithoutAVerdictAndAPoolNotAnswering) {
    struct Case {
        const char* name = "";
        bool job = true;
        std::uint64_t unanswered = 3;
        double oldest = 0.0;  // seconds
        const char* state = "pool connected";
        const char* awaiting_metric = "0";
    };
    const Case cases[] = {
        {.name = "every verdict in", .unanswered = 0},
        {.name = "verdicts a little late", .oldest = 29.5, .awaiting_metric = "29.5"},
        {.name = "no verdict for 30 s",
         .oldest = 30.25,
         .state = "pool not answering: 3 shares without a verdict for 30 s",
         .awaiting_metric = "30.25"},
        // The longer wait counts: the job's (12.75 s) or the share's.
        {.name = "one share, and no job either",
         .job = false,
         .unanswered = 1,
         .oldest = 140.0,
         .state = "pool not answering: 1 share without a verdict for 140 s",
         .awaiting_metric = "140"},
        {.name = "no job, a young share",
         .job = false,
         .unanswered = 1,
         .oldest = 2.0,
         .state = "pool connected, no job for 12 s",
         .awaiting_metric = "12.75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StatusSnapshot s = sample_status();
        s.job.present = c.job;
        s.phase_seconds = 12.75;
        s.unanswered = c.unanswered;
        s.oldest_unanswered_seconds = c.oldest;
        const json pool = json::parse(render_summary(s))["pool"];
        EXPECT_EQ(pool["state"], c.state);
        EXPECT_EQ(pool["unanswered_shares"], c.unanswered);
        EXPECT_EQ(pool["unanswered_seconds"], c.unanswered > 0 ? json(c.oldest) : json());
        const std::string metrics = render_metrics(s, std::nullopt);
        EXPECT_NE(metrics.find("\nvl_miner_pool_awaiting_seconds " +
                               std::string(c.awaiting_metric) + "\n"),
                  std::string::npos)
            << metrics;
        EXPECT_NE(metrics.find("\nvl_miner_pool_unanswered_shares " + std::to_string(c.unanswered) +
                               "\n"),
                  std::string::npos);
        const StatusSource source{[&s] { return s; }, [] { return ReportHistory(2); }};
        const ApiResponse health = respond("GET", "/health", source);
        EXPECT_EQ(health.status, std::string(c.state) == "pool connected" ? 200u : 503u);
        // Alive, the sample's lost card named.
        EXPECT_EQ(health.body, health.status == 503u
                                   ? std::string(c.state) + "\n"
                                   : "degraded: gpu1 lost (device lost: the batch hung)\n");
    }
}

// A pool's text with DEL, C1's CSI and NEL and a right-to-left override, in its refusal and its
// job id: /summary and /health, which `curl` prints on a terminal, hold none of them raw, and
// the summary's strings still decode to the pool's exact text.
TEST(RenderSummary, APeersTextIsHarmlessInTheSummaryAndTheHealthBody) {
    const std::string hostile =
        "a\x7f\xc2\x9b\xc2\x85\xe2\x80\xae"
        "b";
    StatusSnapshot s = sample_status();
    s.pool.authorization = Authorization::refused;
    s.pool.refusal = hostile;
    s.job.id = hostile;
    const std::string text = render_summary(s);
    for (const char* raw : {"\x7f", "\xc2\x9b", "\xc2\x85", "\xe2\x80\xae"}) {
        EXPECT_EQ(text.find(raw), std::string::npos) << text;
    }
    EXPECT_NE(text.find(R"("refusal":"a\u007f\u009b\u0085\u202eb")"), std::string::npos) << text;
    const json j = json::parse(text);
    EXPECT_EQ(j["pool"]["refusal"], hostile);
    EXPECT_EQ(j["pool"]["state"], "worker refused by the pool: " + hostile);
    EXPECT_EQ(j["job"]["id"], hostile);

    const StatusSource source{[&s] { return s; }, [] { return ReportHistory(2); }};
    const ApiResponse health = respond("GET", "/health", source);
    EXPECT_EQ(health.status, 503u);
    EXPECT_EQ(health.body, "worker refused by the pool: a\\x7f\\u009b\\u0085\\u202eb\n");
}

TEST(RenderMetrics, FamiliesSeriesAndEscapedLabels) {
    ProcessStats process{1.5, 4096 * 10, 1 << 30, 12, 1024, 1'765'000'000.5};
    const std::string text = render_metrics(sample_status(), process);
    const auto has = [&text](const std::string& line) {
        return text.find("\n" + line + "\n") != std::string::npos ||
               text.rfind(line + "\n", 0) == 0;
    };
    const std::string a = R"x(card="0",name="Card \"A\" \\ (Vulkan)\nx")x";
    const std::string b = R"x(card="1",name="llvmpipe (Vulkan)")x";
    EXPECT_TRUE(has("vl_miner_build_info{version=\"" + std::string(test::EXPECTED_VERSION) +
                    "\",agent=\"" + test::EXPECTED_AGENT + "\"} 1"))
        << text;
    EXPECT_TRUE(has("# TYPE vl_miner_build_info gauge"));
    EXPECT_TRUE(has("vl_miner_uptime_seconds 125.5"));
    EXPECT_TRUE(has("# TYPE vl_miner_card_info gauge"));
    EXPECT_TRUE(has("vl_miner_card_info{" + a +
                    R"(,pci_address="0000:03:00.0",kernel_form="GPU form with 16-bit types"} 1)"))
        << text;
    EXPECT_TRUE(has("vl_miner_card_info{" + b + R"(,pci_address="",kernel_form=""} 1)"));
    EXPECT_TRUE(has("# TYPE vl_miner_nonces_total counter"));
    EXPECT_TRUE(has("vl_miner_nonces_total{" + a + "} 123456789012")) << text;
    EXPECT_TRUE(has("vl_miner_nonces_total{" + b + "} 0"));
    EXPECT_TRUE(has("vl_miner_shares_total{" + a + R"(,result="submitted"} 9)"));
    EXPECT_TRUE(has("vl_miner_shares_total{" + a + R"(,result="accepted"} 7)"));
    EXPECT_TRUE(has("vl_miner_shares_total{" + a + R"(,result="rejected"} 1)"));
    EXPECT_TRUE(has("vl_miner_card_state{" + a + R"(,state="mining"} 1)"));
    EXPECT_TRUE(has("vl_miner_card_state{" + a + R"(,state="lost"} 0)"));
    EXPECT_TRUE(has("vl_miner_card_state{" + b + R"(,state="lost"} 1)"));
    EXPECT_TRUE(has("vl_miner_card_state{" + b + R"(,state="paused"} 0)"));
    EXPECT_TRUE(has("vl_miner_card_state{" + b + R"(,state="recovering"} 0)"));
    EXPECT_TRUE(has("# TYPE vl_miner_card_failures_total counter"));
    EXPECT_TRUE(has("vl_miner_card_failures_total{" + a + "} 2"));
    EXPECT_TRUE(has("vl_miner_card_failures_total{" + b + "} 5"));
    EXPECT_TRUE(has("# TYPE vl_miner_card_recoveries_total counter"));
    EXPECT_TRUE(has("vl_miner_card_recoveries_total{" + a + "} 2"));
    EXPECT_TRUE(has("vl_miner_card_recoveries_total{" + b + "} 0"));
    EXPECT_TRUE(has("vl_miner_gpu_temperature_celsius{" + a + R"(,sensor="edge"} 64)")) << text;
    EXPECT_TRUE(has("vl_miner_gpu_temperature_celsius{" + a + R"(,sensor="junction"} 78)"));
    EXPECT_TRUE(has("vl_miner_gpu_power_watts{" + a + "} 182"));
    EXPECT_TRUE(has("vl_miner_gpu_fan_ratio{" + a + "} 0.55"));
    EXPECT_EQ(text.find("vl_miner_gpu_power_watts{" + b), std::string::npos);  // no sensors
    EXPECT_TRUE(has("vl_miner_low_difficulty_rejects_total 1"));
    EXPECT_TRUE(has("vl_miner_cpu_filtered_total 3"));
    EXPECT_TRUE(has("vl_miner_shares_dropped_total 4"));
    EXPECT_TRUE(has("vl_miner_pool_connected 1"));
    EXPECT_TRUE(has("vl_miner_pool_connections_total 2"));
    EXPECT_TRUE(has("vl_miner_pool_worker_refused 0"));
    EXPECT_TRUE(has("vl_miner_pool_awaiting_seconds 4.5"));  // its oldest share's verdict
    EXPECT_TRUE(has("vl_miner_pool_unanswered_shares 2"));
    EXPECT_TRUE(has("# TYPE vl_miner_pool_lost_unanswered_total counter"));
    EXPECT_TRUE(has("vl_miner_pool_lost_unanswered_total 11"));
    EXPECT_TRUE(has("vl_miner_job_present 1"));
    EXPECT_TRUE(has("vl_miner_job_age_seconds 3.25"));
    EXPECT_TRUE(has("process_cpu_seconds_total 1.5"));
    EXPECT_TRUE(has("process_resident_memory_bytes 40960"));
    EXPECT_TRUE(has("process_virtual_memory_bytes 1073741824"));
    EXPECT_TRUE(has("process_open_fds 12"));
    EXPECT_TRUE(has("process_max_fds 1024"));
    EXPECT_TRUE(has("process_start_time_seconds 1765000000.5"));
    // Every sample belongs to the family announced right before it, each family once.
    std::string family;
    std::set<std::string> seen;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "the text ends with a line feed";
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        if (line.rfind("# HELP ", 0) == 0) {
            family = line.substr(7, line.find(' ', 7) - 7);
            EXPECT_TRUE(seen.insert(family).second) << family;
        } else if (line.rfind("# TYPE ", 0) != 0) {
            EXPECT_EQ(line.substr(0, family.size()), family) << line;
        }
    }
}

TEST(RenderMetrics, NoJobAndNoProcessFigures) {
    StatusSnapshot s = sample_status();
    s.job = JobStatus{};
    s.job_age_seconds = 99;  // not shown without a job
    s.pool.connected = false;
    const std::string text = render_metrics(s, std::nullopt);
    EXPECT_NE(text.find("\nvl_miner_job_present 0\n"), std::string::npos);
    EXPECT_NE(text.find("\nvl_miner_job_age_seconds 0\n"), std::string::npos);
    EXPECT_NE(text.find("\nvl_miner_pool_connected 0\n"), std::string::npos);
    EXPECT_EQ(text.find("process_"), std::string::npos);
}

TEST(RenderMetrics, ACardNameThatIsNotUtf8IsReplacedAsInTheSummary) {
    // A driver's name is its own bytes; a scrape with one label that is not UTF-8 is rejected
    // whole by Prometheus.
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const struct {
        std::string label;
        std::string shown;
    } cases[] = {
        {"GPU \xE9t\xE9 (Vulkan)", "GPU " + r + "t" + r + " (Vulkan)"},
        {"bad \xFF\xFE utf-8", "bad " + r + r + " utf-8"},
        {"cut \xE2\x82", "cut " + r},
        {"overlong \xC0\xAF", "overlong " + r + r},
        {"Radeon\xE2\x84\xA2 \"RX\"", "Radeon\xE2\x84\xA2 \"RX\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.label));
        StatusSnapshot s = sample_status();
        s.cards[1].label = c.label;
        s.cards[1].readings = {50.0, std::nullopt, 100.0, 40.0, std::nullopt};
        const std::string metrics = render_metrics(s, std::nullopt);
        EXPECT_TRUE(is_valid_utf8(metrics));
        EXPECT_EQ(json::parse(render_summary(s))["cards"][1]["name"], c.shown);
        const std::string labels = "card=\"1\",name=\"" + escape_label_value(c.shown) + "\"";
        // Every family of the card carries the same replaced name.
        for (const std::string family :
             {"vl_miner_nonces_total{", "vl_miner_shares_total{", "vl_miner_card_state{",
              "vl_miner_gpu_temperature_celsius{", "vl_miner_gpu_power_watts{",
              "vl_miner_gpu_fan_ratio{"}) {
            EXPECT_NE(metrics.find("\n" + family + labels), std::string::npos) << family;
        }
    }
}

// Prometheus' own parser (promtool) takes the whole document with such a name in it.
TEST(RenderMetrics, PromtoolTakesACardNameThatWasNotUtf8) {
    if (std::system("command -v promtool >/dev/null 2>&1") != 0) {
        GTEST_SKIP() << "promtool is not installed (Debian package prometheus)";
    }
    StatusSnapshot s = sample_status();
    s.cards[1].label = "GPU \xE9t\xE9 (Vulkan)";  // Latin-1
    const std::string path = ::testing::TempDir() + "vl_metrics_latin1.txt";
    std::ofstream(path) << render_metrics(s, ProcessStats{1.5, 4096, 1 << 30, 12, 1024, 1.0});
    EXPECT_EQ(std::system(("promtool check metrics < " + path).c_str()), 0);
}

TEST(RenderMetrics, TheFanRatioStaysWithinZeroAndOne) {
    // NVML gives a share of the fan's rated top speed, which can exceed 100%.
    const struct {
        double percent;
        const char* ratio;
    } cases[] = {{0.0, "0"}, {55.0, "0.55"}, {100.0, "1"}, {110.0, "1"}, {255.0, "1"}, {-3.0, "0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        StatusSnapshot s = sample_status();
        s.cards[0].readings.fan_percent = c.percent;
        const std::string text = render_metrics(s, std::nullopt);
        EXPECT_NE(text.find(std::string("\nvl_miner_gpu_fan_ratio{card=\"0\",") +
                            R"x(name="Card \"A\" \\ (Vulkan)\nx"} )x" + c.ratio + "\n"),
                  std::string::npos)
            << text;
    }
}

TEST(EscapeLabelValue, BackslashQuoteAndLineFeed) {
    EXPECT_EQ(escape_label_value(R"(a\b"c)"
                                 "\n"
                                 "d\te"),
              R"(a\\b\"c\nd)"
              "\te");
    EXPECT_EQ(escape_label_value(""), "");
}

// One look at a rig for /health: the pool's state and the cards' states, and what the look
// must say.
struct LivenessCase {
    const char* name = "";
    bool connected = true;
    std::vector<CardState> states = {CardState::mining};
    PoolPhase phase = PoolPhase::receiving;
    Authorization authorization = Authorization::authorized;
    bool job = true;
    std::string detail = "";  // what ended the last reading
    bool ok = false;
    std::string text;
};

void expect_liveness(const LivenessCase& c) {
    SCOPED_TRACE(c.name);
    StatusSnapshot s;
    s.pool.connected = c.connected;
    s.pool.last_error = "connect: Connection refused";
    s.pool.last_error_detail = c.detail;
    s.pool.phase = c.connected ? c.phase : PoolPhase::disconnected;
    s.pool.authorization = c.authorization;
    s.pool.refusal = "unknown worker";
    s.phase_seconds = 61.9;
    s.job.present = c.job;
    s.options.temp_limit = 90;
    for (CardState state : c.states) {
        CardSnapshot card;
        card.index = s.cards.size();
        card.state = state;
        if (state == CardState::recovering || state == CardState::lost) {
            // Down since 2025-06-01T14:02:11Z and a quarter.
            card.recovery = CardRecovery{.reason = "device lost: vkWaitForFences: lost",
                                         .failed_unix_seconds = 1748786531.25};
        }
        s.cards.push_back(card);
    }
    const Liveness liveness = judge_liveness(s);
    EXPECT_EQ(liveness.ok, c.ok);
    EXPECT_EQ(liveness.text, c.text);
}

// A rig is alive while its pool session has a job for it and one card mines it; the cards that
// are down meanwhile are named, with since when and why.
TEST(Liveness, AConnectedPoolAndOneMiningCard) {
    const LivenessCase cases[] = {
        {.name = "connected and mining",
         .states = {CardState::mining, CardState::mining},
         .ok = true,
         .text = "ok"},
        {.name = "a card waiting for its first job beside one that mines",
         .states = {CardState::ready, CardState::mining},
         .ok = true,
         .text = "ok"},
        {.name = "one card lost",
         .states = {CardState::lost, CardState::mining},
         .ok = true,
         .text = "degraded: gpu0 lost since 2025-06-01T14:02:11Z (device lost: vkWaitForFences: "
                 "lost)"},
        {.name = "one recovering, one paused",
         .states = {CardState::mining, CardState::recovering, CardState::paused},
         .ok = true,
         .text = "degraded: gpu1 recovering since 2025-06-01T14:02:11Z (device lost: "
                 "vkWaitForFences: lost), gpu2 paused by the temperature limit (90 C)"},
        {.name = "no card mining",
         .states = {CardState::ready, CardState::lost},
         .text = "no card is mining (2 card(s), 1 lost)"},
        {.name = "the only card recovering",
         .states = {CardState::recovering},
         .text = "no card is mining (1 card(s), 0 lost, 1 recovering)"},
    };
    for (const LivenessCase& c : cases) expect_liveness(c);
}

// Otherwise the pool is the cause, not the cards that have nothing to mine: down, silent,
// refusing the worker or giving no job.
TEST(Liveness, ThePoolsStateComesFirst) {
    const LivenessCase cases[] = {
        {.name = "pool down",
         .connected = false,
         .text = "pool not connected (connect: Connection refused)"},
        {.name = "pool down after a silent session",
         .connected = false,
         .states = {CardState::ready},
         .phase = PoolPhase::disconnected,
         .authorization = Authorization::pending,
         .job = false,
         .detail = "receive time-out after 300 s",
         .text = "pool not connected (connect: Connection refused: receive time-out after 300 s)"},
        {.name = "worker refused",
         .states = {CardState::ready},
         .authorization = Authorization::refused,
         .job = false,
         .text = "worker refused by the pool: unknown worker"},
        {.name = "worker refused, mining a job all the same",
         .authorization = Authorization::refused,
         .text = "worker refused by the pool: unknown worker"},
        {.name = "no answer to subscribe",
         .states = {CardState::ready},
         .phase = PoolPhase::subscribing,
         .authorization = Authorization::pending,
         .job = false,
         .text = "pool connected, no answer for 61 s"},
        {.name = "no answer to authorize",
         .states = {CardState::ready},
         .phase = PoolPhase::authorizing,
         .authorization = Authorization::pending,
         .job = false,
         .text = "pool connected, no answer for 61 s"},
        {.name = "authorized, no job",
         .states = {CardState::ready},
         .job = false,
         .text = "pool connected, no job for 61 s"},
    };
    for (const LivenessCase& c : cases) expect_liveness(c);
}

// The pool's reason, and a card's, go into the one-line answer on one line.
TEST(Liveness, AReasonsLineBreakStaysOnOneLine) {
    StatusSnapshot s;
    s.pool.last_error = "line\nbreak";
    EXPECT_EQ(judge_liveness(s).text, "pool not connected (line break)");
    s.pool.connected = true;
    s.pool.phase = PoolPhase::receiving;
    s.pool.authorization = Authorization::authorized;
    s.job.present = true;
    s.cards.resize(2);
    s.cards[0].state = CardState::mining;
    s.cards[1].index = 1;
    s.cards[1].state = CardState::recovering;
    s.cards[1].recovery = CardRecovery{.reason = "device failed: two\r\nlines"};
    EXPECT_EQ(judge_liveness(s).text, "degraded: gpu1 recovering (device failed: two  lines)");
}

TEST(RenderHistory, PointsOldestFirstWithEveryCard) {
    struct Case {
        const char* name;
        std::size_t capacity;
        int reports;  // report n: at 1765900000 + 10n s, n accepted
        const char* expected;
    };
    const Case cases[] = {
        {"before the first report", 360, 0, R"({"capacity":360,"points":[]})"},
        {"one report", 360, 1,
         R"({"capacity":360,"points":[{"time":1765900010.123,"uptime_seconds":10.002,
            "accepted":1,"rejected":2,"cards":[
            {"rate":21295153,"state":"mining","temperature_celsius":64.5,
             "hashes_per_joule":117006.3},
            {"rate":0,"state":"lost","temperature_celsius":null,"hashes_per_joule":null}]}]})"},
        {"the oldest gave way", 2, 3,
         R"({"capacity":2,"points":[{"time":1765900020.123,"uptime_seconds":20.002,
            "accepted":2,"rejected":2,"cards":[
            {"rate":21295153,"state":"mining","temperature_celsius":64.5,
             "hashes_per_joule":117006.3},
            {"rate":0,"state":"lost","temperature_celsius":null,"hashes_per_joule":null}]},
            {"time":1765900030.123,"uptime_seconds":30.002,
            "accepted":3,"rejected":2,"cards":[
            {"rate":21295153,"state":"mining","temperature_celsius":64.5,
             "hashes_per_joule":117006.3},
            {"rate":0,"state":"lost","temperature_celsius":null,"hashes_per_joule":null}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportHistory history(2, c.capacity);
        for (int n = 1; n <= c.reports; ++n) {
            // Times and rates are written to the millisecond and to the whole nonce.
            const ReportPoint point{1'765'900'000.0 + 10 * n + 0.12345, 10.0 * n + 0.0023,
                                    static_cast<std::uint64_t>(n), 2};
            const std::vector<CardPoint> cards = {
                {21'295'152.8325336, CardState::mining, 64.5, 117'006.3},
                {0.0, CardState::lost, std::nullopt, std::nullopt}};
            history.record(point, cards);
        }
        const std::string text = render_history(history);
        EXPECT_EQ(json::parse(text), json::parse(c.expected)) << text;
        EXPECT_EQ(text.back(), '\n');
        EXPECT_EQ(text.find(' '), std::string::npos) << "one compact line";
    }
}

// A figure JSON cannot hold is null, never a broken document.
TEST(RenderHistory, FiguresJsonCannotHoldAreNull) {
    ReportHistory history(1, 1);
    const std::vector<CardPoint> cards = {
        {std::nan(""), CardState::mining, INFINITY, std::nan("")}};
    history.record(ReportPoint{1.5, 2.0, 3, 4}, cards);
    const json j = json::parse(render_history(history));
    EXPECT_TRUE(j["points"][0]["cards"][0]["rate"].is_null());
    EXPECT_TRUE(j["points"][0]["cards"][0]["temperature_celsius"].is_null());
    EXPECT_TRUE(j["points"][0]["cards"][0]["hashes_per_joule"].is_null());
    EXPECT_EQ(j["points"][0]["time"], 1.5);
}

// Every state has its name in the history, as in /summary.
TEST(RenderHistory, StateNamesAreTheSummarys) {
    for (CardState state : CARD_STATES) {
        ReportHistory history(1, 1);
        const std::vector<CardPoint> cards = {{1.0, state, std::nullopt, std::nullopt}};
        history.record(ReportPoint{}, cards);
        EXPECT_EQ(json::parse(render_history(history))["points"][0]["cards"][0]["state"],
                  std::string(card_state_name(state)));
    }
}

TEST(Respond, MethodsAndPaths) {
    int snapshots = 0;
    int histories = 0;
    const StatusSource source{[&snapshots] {
                                  ++snapshots;
                                  return sample_status();
                              },
                              [&histories] {
                                  ++histories;
                                  return ReportHistory(2);
                              }};
    struct Case {
        const char* method;
        const char* path;
        unsigned status;
        const char* type;
    };
    const Case cases[] = {
        {"GET", "/summary", 200, "application/json"},
        {"HEAD", "/summary", 200, "application/json"},
        {"GET", "/history", 200, "application/json"},
        {"GET", "/metrics", 200, "text/plain; version=0.0.4; charset=utf-8"},
        {"GET", "/health", 200, "text/plain; charset=utf-8"},
        {"GET", "/", 200, "text/html; charset=utf-8"},
        {"HEAD", "/", 200, "text/html; charset=utf-8"},
        {"GET", "/app.js", 200, "text/javascript; charset=utf-8"},
        {"GET", "/app.css", 200, "text/css; charset=utf-8"},
        {"GET", "/favicon.svg", 200, "image/svg+xml"},
        {"POST", "/summary", 405, "text/plain; charset=utf-8"},
        {"POST", "/", 405, "text/plain; charset=utf-8"},
        {"PUT", "/health", 405, "text/plain; charset=utf-8"},
        {"DELETE", "/history", 405, "text/plain; charset=utf-8"},
        {"DELETE", "/nothing", 405, "text/plain; charset=utf-8"},
        {"get", "/summary", 405, "text/plain; charset=utf-8"},
        {"GET", "/index.html", 404, "text/plain; charset=utf-8"},
        {"GET", "//", 404, "text/plain; charset=utf-8"},
        {"GET", "/app.js/", 404, "text/plain; charset=utf-8"},
        {"GET", "/../app.js", 404, "text/plain; charset=utf-8"},
        {"GET", "/summary/", 404, "text/plain; charset=utf-8"},
        {"GET", "/SUMMARY", 404, "text/plain; charset=utf-8"},
        {"GET", "/History", 404, "text/plain; charset=utf-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.path);
        const ApiResponse r = respond(c.method, c.path, source);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.content_type, c.type);
        EXPECT_EQ(r.allow_header, c.status == 405);
        EXPECT_FALSE(r.body.empty());
    }
    EXPECT_EQ(snapshots, 4);  // only the documents take a snapshot
    EXPECT_EQ(histories, 1);  // and only /history the history
    // Alive (200), with the sample's lost card named.
    EXPECT_EQ(respond("GET", "/health", source).body,
              "degraded: gpu1 lost (device lost: the batch hung)\n");
    EXPECT_EQ(json::parse(respond("GET", "/history", source).body)["points"], json::array());
}

}  // namespace
}  // namespace vl
