// vl-pool-sim driven over loopback by a raw client: its answers, its share checks, its summary,
// its exit status and its fault modes.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/run_process.h"
#include "support/test_wallet.h"
#include "tools/sim_peer.h"

namespace vl::test {
namespace {

// Names each generated test after its case.
struct CaseName {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& p) const {
        return p.param.name;
    }
};

using Hash = std::array<std::uint8_t, 32>;

const std::string USER = test::TEST_WALLET + ".rig1";
const std::string DEVFEE = "7e1a0c93d5b24f68a1e0973c4b5d2f8e6a9c0b13.devfee";

// --- subscribe and authorize -------------------------------------------------------------------

struct AuthorizeCase {
    const char* name;
    std::vector<std::string> args;
    std::string worker;
    bool accepted;
};

void PrintTo(const AuthorizeCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolSimAuthorize : public testing::TestWithParam<AuthorizeCase> {};

TEST_P(PoolSimAuthorize, AnswersSubscribeThenAuthorizeByWorker) {
    const AuthorizeCase& c = GetParam();
    std::vector<std::string> args = {"--extranonce-hint", "0x00ff"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Simulator sim(args);
    ASSERT_TRUE(sim.started());
    RawClient client(sim.port());
    ASSERT_TRUE(client.connected());

    ASSERT_TRUE(client.send_line(subscribe_line()));
    EXPECT_EQ(client.read_line(),
              R"({"id":1,"result":{"session_id":"sim-1","extranonce_hint":"0x00ff"}})");
    ASSERT_TRUE(client.send_line(authorize_line(c.worker)));
    EXPECT_EQ(client.read_line(), c.accepted
                                      ? R"({"id":2,"result":true,"error":null})"
                                      : R"({"id":2,"result":false,"error":"unknown worker"})");
    if (c.accepted) {
        const auto notify = client.read_line();
        ASSERT_TRUE(notify.has_value());
        const auto job = parse_notify(*notify);
        ASSERT_TRUE(job.has_value()) << *notify;
        EXPECT_NE(notify->find(R"("height":)"), std::string::npos);
    }

    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("connections"), 1);
    EXPECT_EQ(sim.figure("subscribes"), 1);
    EXPECT_EQ(sim.figure("authorizes"), 1);
    EXPECT_EQ(sim.figure("authorize_rejected"), c.accepted ? 0 : 1);
    EXPECT_EQ(sim.figure("jobs"), c.accepted ? 1 : 0);  // no jobs for a refused worker
}

INSTANTIATE_TEST_SUITE_P(
    Workers, PoolSimAuthorize,
    testing::Values(AuthorizeCase{"any_worker_without_worker_option", {}, "anyone.rig", true},
                    AuthorizeCase{"the_expected_worker", {"--worker", USER}, USER, true},
                    AuthorizeCase{"another_worker", {"--worker", USER}, "someone.else", false},
                    AuthorizeCase{"the_devfee_worker",
                                  {"--worker", USER, "--devfee-worker", DEVFEE},
                                  DEVFEE,
                                  true},
                    AuthorizeCase{"empty_worker", {}, "", false}),
    CaseName());

// --- share verdicts and the summary ------------------------------------------------------------

struct Submission {
    const char* what;
    std::string worker;
    std::string job_id;         // "$job" stands for the current job
    std::string nonce;          // "$good", "$good2", "$low" stand for searched nonces
    std::string verdict_error;  // empty: accepted
};

TEST(PoolSim, JudgesEverySubmitAndCountsItInTheSummary) {
    Simulator sim({"--zero-bits", "8", "--worker", USER, "--job-interval", "1000"});
    ASSERT_TRUE(sim.started());
    RawClient client(sim.port());
    const auto job = open_session(client, USER);
    ASSERT_TRUE(job.has_value());
    ASSERT_EQ(job->target[0], 0x00);
    ASSERT_EQ(job->target[1], 0xFF);

    const auto meets = [&](const Hash& h) { return hash_meets(h, job->target); };
    const std::uint64_t good = search_nonce(*job, meets);
    const std::uint64_t good2 = search_nonce(*job, meets, good + 1);
    const std::uint64_t low = search_nonce(*job, [&](const Hash& h) { return !meets(h); });
    const std::vector<Submission> table = {
        {"a share at the target", USER, "$job", "$good", ""},
        {"the same share again", USER, "$job", "$good", "duplicate share"},
        {"a hash above the target", USER, "$job", "$low", "Low difficulty share"},
        {"a job never sent", USER, "nosuchjob", "$good", "job not found"},
        {"a nonce of 15 digits", USER, "$job", "000000000000000", "invalid nonce"},
        {"a nonce with a non-hex digit", USER, "$job", "000000000000000g", "invalid nonce"},
        {"a worker not known", "someone.else", "$job", "$good2", "unknown worker"},
        {"a dev-fee share", DEVFEE, "$job", "$good2", ""},
    };
    int id = 10;
    for (const Submission& s : table) {
        std::string nonce = s.nonce;
        if (nonce == "$good") nonce = nonce_text(good);
        if (nonce == "$good2") nonce = nonce_text(good2);
        if (nonce == "$low") nonce = nonce_text(low);
        const std::string job_id = s.job_id == "$job" ? job->id : s.job_id;
        ASSERT_TRUE(client.send_line(submit_line(id, s.worker, job_id, nonce)));
        const std::string expected =
            s.verdict_error.empty()
                ? R"({"id":)" + std::to_string(id) + R"(,"result":true,"error":null})"
                : R"({"id":)" + std::to_string(id) + R"(,"result":false,"error":")" +
                      s.verdict_error + "\"}";
        EXPECT_EQ(client.read_line(), expected) << s.what;
        ++id;
    }
    ASSERT_TRUE(client.send_line(R"({"id":30,"method":"submit","params":{"worker":"x"}})"));
    EXPECT_EQ(client.read_line(), R"({"id":30,"result":false,"error":"malformed submit"})");
    ASSERT_TRUE(client.send_line("not json at all"));
    ASSERT_TRUE(client.send_line(R"({"id":31,"method":"mining.subscribe"})"));
    EXPECT_EQ(client.read_line(), R"({"id":31,"result":null,"error":"unknown method"})");

    EXPECT_EQ(sim.stop(), 0);  // no expectation was set, so invalid shares do not fail the run
    EXPECT_EQ(sim.figure("submits"), 9);
    EXPECT_EQ(sim.figure("accepted"), 1);
    EXPECT_EQ(sim.figure("accepted_devfee"), 1);
    EXPECT_EQ(sim.figure("duplicates"), 1);
    EXPECT_EQ(sim.figure("rejected_low_difficulty"), 1);
    EXPECT_EQ(sim.figure("rejected_job_not_found"), 1);
    EXPECT_EQ(sim.figure("rejected_bad_nonce"), 2);
    EXPECT_EQ(sim.figure("rejected_unknown_worker"), 1);
    EXPECT_EQ(sim.figure("rejected_malformed"), 1);
    EXPECT_EQ(sim.figure("rejected"), 7);
    EXPECT_EQ(sim.figure("invalid"), 7);
    EXPECT_EQ(sim.figure("stale"), 0);
    EXPECT_EQ(sim.figure("malformed_lines"), 1);
    EXPECT_EQ(sim.figure("unknown_methods"), 1);
    EXPECT_EQ(sim.figure("worker_accepted[" + USER + "]"), 1);
    EXPECT_EQ(sim.figure("worker_rejected[" + USER + "]"), 5);
    EXPECT_EQ(sim.figure("worker_accepted[" + DEVFEE + "]"), 1);
}

TEST(PoolSim, CountsAcceptedSharesByTheirCardsNonceWindow) {
    // Card k of a miner searches 2^40 nonces from base + k * 2^40.
    constexpr std::uint64_t BASE = 0x10000;
    constexpr std::uint64_t WINDOW = std::uint64_t{1} << 40;
    Simulator sim({"--zero-bits", "6", "--worker", USER, "--job-interval", "1000",
                   "--extranonce-hint", "0x010000"});
    ASSERT_TRUE(sim.started());
    RawClient client(sim.port());
    const auto job = open_session(client, USER);
    ASSERT_TRUE(job.has_value());
    const auto meets = [&](const Hash& h) { return hash_meets(h, job->target); };

    const std::uint64_t first = search_nonce(*job, meets, BASE);
    const std::uint64_t below_base = search_nonce(*job, meets, 0);
    ASSERT_LT(below_base, BASE);  // one in 64 nonces qualifies
    const std::uint64_t accepted[] = {
        first,
        search_nonce(*job, meets, first + 1),
        search_nonce(*job, meets, BASE + WINDOW),
        search_nonce(*job, meets, BASE + 3 * WINDOW),
        below_base,
    };
    int id = 10;
    for (const std::uint64_t nonce : accepted) {
        ASSERT_TRUE(client.send_line(submit_line(id, USER, job->id, nonce_text(nonce))));
        EXPECT_EQ(client.read_line(),
                  R"({"id":)" + std::to_string(id) + R"(,"result":true,"error":null})");
        ++id;
    }
    // A rejected share counts in no window.
    const std::uint64_t low = search_nonce(
        *job, [&](const Hash& h) { return !meets(h); }, BASE + 2 * WINDOW);
    ASSERT_TRUE(client.send_line(submit_line(id, USER, job->id, nonce_text(low))));
    ASSERT_TRUE(client.read_line().has_value());

    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("accepted_window[0]"), 2);
    EXPECT_EQ(sim.figure("accepted_window[1]"), 1);
    EXPECT_EQ(sim.figure("accepted_window[2]"), -1);
    EXPECT_EQ(sim.figure("accepted_window[3]"), 1);
    EXPECT_EQ(sim.figure("accepted_window[16777215]"), 1);  // below the base: wraps
    EXPECT_EQ(sim.figure("accepted_other_windows"), 0);
}

// Two miners, as two rigs of one wallet, each with a dev-fee share among its own: SIGUSR1 prints
// the figures so far, each rig's accepted shares counted by its connection, and the simulator
// goes on serving.
TEST(PoolSim, PrintsTheSummarySoFarOnSigusr1) {
    const std::string rig2 = test::TEST_WALLET + ".rig2";
    Simulator sim({"--zero-bits", "6", "--job-interval", "1000"});
    ASSERT_TRUE(sim.started());
    RawClient first(sim.port());
    RawClient second(sim.port());
    const auto job1 = open_session(first, USER);
    const auto job2 = open_session(second, rig2);
    ASSERT_TRUE(job1.has_value());
    ASSERT_TRUE(job2.has_value());

    // Each share is the next qualifying nonce of its connection's job after the last one.
    int id = 10;
    std::uint64_t next1 = 0;
    std::uint64_t next2 = 0;
    const auto submit = [&](RawClient& client, const SimJob& job, std::uint64_t& next,
                            const std::string& worker) {
        const std::uint64_t nonce = search_nonce(
            job, [&](const Hash& h) { return hash_meets(h, job.target); }, next);
        next = nonce + 1;
        ASSERT_TRUE(client.send_line(submit_line(id, worker, job.id, nonce_text(nonce))));
        EXPECT_EQ(client.read_line(),
                  R"({"id":)" + std::to_string(id) + R"(,"result":true,"error":null})");
        ++id;
    };
    for (const std::string& worker : {USER, USER, DEVFEE}) submit(first, *job1, next1, worker);
    for (const std::string& worker : {rig2, DEVFEE}) submit(second, *job2, next2, worker);

    const double asked_at =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    ASSERT_TRUE(sim.request_summary());
    EXPECT_EQ(sim.summary_figure("accepted"), "3");
    EXPECT_EQ(sim.summary_figure("accepted_devfee"), "2");
    EXPECT_EQ(sim.summary_figure("worker_accepted[" + USER + "]"), "2");
    EXPECT_EQ(sim.summary_figure("worker_accepted[" + rig2 + "]"), "1");
    EXPECT_EQ(sim.summary_figure("worker_accepted[" + DEVFEE + "]"), "2");
    EXPECT_EQ(sim.summary_figure("worker_connection_accepted[" + USER + "]"), "3");
    EXPECT_EQ(sim.summary_figure("worker_connection_accepted[" + rig2 + "]"), "2");
    EXPECT_EQ(sim.summary_figure("worker_connection_accepted[" + DEVFEE + "]"), "0");
    // Both connections still hold their jobs: the mining time under way counts.
    const double run_seconds = std::stod(sim.summary_figure("run_seconds").value_or("0"));
    const double mining_seconds = std::stod(sim.summary_figure("mining_seconds").value_or("0"));
    EXPECT_GT(mining_seconds, 0.0);
    EXPECT_LE(mining_seconds, run_seconds);
    EXPECT_GT(std::stod(sim.summary_figure("inferred_mhs").value_or("0")), 0.0);
    const double unix_time = std::stod(sim.summary_figure("unix_time").value_or("0"));
    EXPECT_GE(unix_time, asked_at - 0.01);
    EXPECT_LT(unix_time, asked_at + 10);

    submit(second, *job2, next2, rig2);  // served on after the summary so far
    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("accepted"), 4);
    EXPECT_EQ(sim.figure("worker_connection_accepted[" + rig2 + "]"), 3);
    EXPECT_GE(sim.figure("unix_time"), static_cast<long long>(unix_time));
}

// A share found for a job that has since been replaced: still good within the grace period,
// "job not found" once the job is dropped; stale either way, never invalid.
struct StaleCase {
    const char* name;
    std::vector<std::string> args;
    std::string verdict;
};

void PrintTo(const StaleCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolSimStaleShares : public testing::TestWithParam<StaleCase> {};

TEST_P(PoolSimStaleShares, ShareForAReplacedJob) {
    std::vector<std::string> args = {"--zero-bits", "8", "--job-interval", "0.1"};
    args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
    Simulator sim(args);
    ASSERT_TRUE(sim.started());
    RawClient client(sim.port());
    const auto first = open_session(client, USER);
    ASSERT_TRUE(first.has_value());
    std::optional<SimJob> next;
    while (!next) {
        const auto line = client.read_line();
        ASSERT_TRUE(line.has_value());
        next = parse_notify(*line);
    }
    const std::uint64_t nonce =
        search_nonce(*first, [&](const Hash& h) { return hash_meets(h, first->target); });
    ASSERT_TRUE(client.send_line(submit_line(10, USER, first->id, nonce_text(nonce))));
    std::optional<std::string> verdict;
    while ((verdict = client.read_line()) && parse_notify(*verdict)) {
    }
    EXPECT_EQ(verdict, GetParam().verdict);

    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("stale"), 1);
    EXPECT_EQ(sim.figure("invalid"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Jobs, PoolSimStaleShares,
    testing::Values(StaleCase{"within_grace",
                              {"--keep-jobs", "1000", "--stale-grace", "1000"},
                              R"({"id":10,"result":true,"error":null})"},
                    StaleCase{"dropped_job",
                              {"--keep-jobs", "1", "--stale-grace", "1000"},
                              R"({"id":10,"result":false,"error":"job not found"})"}),
    CaseName());

// After a set_target the current job is judged by the new target; the old one still counts for
// the grace period; a share that met no target of its job is invalid.
struct SetTargetCase {
    const char* name;
    std::string job_bits;
    std::string set_bits;
    std::string grace;
    unsigned share_bits_min;  // the share's hash has at least this many leading zero bits
    unsigned share_bits_max;  // ... and at most this many
    bool accepted;
    long long invalid;  // the simulator's count of invalid shares
};

void PrintTo(const SetTargetCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolSimSetTarget : public testing::TestWithParam<SetTargetCase> {};

unsigned leading_zeros(const Hash& h) {
    unsigned bits = 0;
    for (const std::uint8_t b : h) {
        if (b == 0) {
            bits += 8;
            continue;
        }
        for (unsigned mask = 0x80; (b & mask) == 0; mask >>= 1) ++bits;
        break;
    }
    return bits;
}

TEST_P(PoolSimSetTarget, JudgesTheJobByItsCurrentTarget) {
    const SetTargetCase& c = GetParam();
    Simulator sim({"--zero-bits", c.job_bits, "--set-target-interval", "0.05",
                   "--set-target-zero-bits", c.set_bits, "--stale-grace", c.grace, "--job-interval",
                   "1000"});
    ASSERT_TRUE(sim.started());
    RawClient client(sim.port());
    const auto job = open_session(client, USER);
    ASSERT_TRUE(job.has_value());
    std::optional<std::string> line;
    while ((line = client.read_line()) && line->find("set_target") == std::string::npos) {
    }
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(member_text(*line, "share_target")->substr(0, 2), c.set_bits == "4" ? "0f" : "00");

    const std::uint64_t nonce = search_nonce(*job, [&](const Hash& h) {
        const unsigned z = leading_zeros(h);
        return z >= c.share_bits_min && z <= c.share_bits_max;
    });
    ASSERT_TRUE(client.send_line(submit_line(10, USER, job->id, nonce_text(nonce))));
    while ((line = client.read_line()) && line->find("set_target") != std::string::npos) {
    }
    EXPECT_EQ(line, c.accepted ? R"({"id":10,"result":true,"error":null})"
                               : R"({"id":10,"result":false,"error":"Low difficulty share"})");
    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("accepted"), c.accepted ? 1 : 0);
    EXPECT_EQ(sim.figure("invalid"), c.invalid);
    EXPECT_GE(sim.figure("set_targets"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, PoolSimSetTarget,
    testing::Values(SetTargetCase{.name = "easier_target_accepts_a_weaker_share",
                                  .job_bits = "12",
                                  .set_bits = "4",
                                  .grace = "0",
                                  .share_bits_min = 4,
                                  .share_bits_max = 6,
                                  .accepted = true,
                                  .invalid = 0},
                    SetTargetCase{.name = "share_below_both_targets",
                                  .job_bits = "12",
                                  .set_bits = "4",
                                  .grace = "0",
                                  .share_bits_min = 0,
                                  .share_bits_max = 2,
                                  .accepted = false,
                                  .invalid = 1},
                    SetTargetCase{.name = "old_easier_target_within_grace",
                                  .job_bits = "4",
                                  .set_bits = "12",
                                  .grace = "1000",
                                  .share_bits_min = 4,
                                  .share_bits_max = 6,
                                  .accepted = true,
                                  .invalid = 0},
                    SetTargetCase{.name = "old_easier_target_after_grace",
                                  .job_bits = "4",
                                  .set_bits = "12",
                                  .grace = "0",
                                  .share_bits_min = 4,
                                  .share_bits_max = 6,
                                  .accepted = false,
                                  .invalid = 0}),
    CaseName());

TEST(PoolSim, InfersTheHashRateFromAcceptedShares) {
    Simulator sim({"--zero-bits", "8", "--job-interval", "1000"});
    ASSERT_TRUE(sim.started());
    RawClient client(sim.port());
    const auto job = open_session(client, USER);
    ASSERT_TRUE(job.has_value());
    std::uint64_t nonce = 0;
    for (int i = 0; i < 5; ++i) {
        nonce = search_nonce(
            *job, [&](const Hash& h) { return hash_meets(h, job->target); }, nonce);
        ASSERT_TRUE(client.send_line(submit_line(10 + i, USER, job->id, nonce_text(nonce++))));
        ASSERT_EQ(client.read_line(),
                  R"({"id":)" + std::to_string(10 + i) + R"(,"result":true,"error":null})");
    }
    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("accepted"), 5);
    // 5 shares at 8 zero bits stand for 5 * 256 hashes over the mining time.
    double mining_seconds = 0;
    double mhs = 0;
    for (const std::string& line : sim.output()) {
        if (line.rfind("mining_seconds=", 0) == 0) mining_seconds = std::stod(line.substr(15));
        if (line.rfind("inferred_mhs=", 0) == 0) mhs = std::stod(line.substr(13));
    }
    ASSERT_GT(mining_seconds, 0);
    const double expected = 5 * 256 / mining_seconds / 1e6;
    EXPECT_NEAR(mhs, expected, expected * 0.01 + 1e-6);
}

// Vardiff: a connection that finds 400 shares in its first 2 s at 8 zero bits (25,600 hashes
// a second) gets a target of about 14.6 zero bits for 2 shares a second, by a set_target and in
// its next job.
TEST(PoolSim, VariesEachConnectionsTargetForItsSharesASecond) {
    Simulator sim({"--zero-bits", "8", "--shares-per-second", "2", "--job-interval", "3"});
    ASSERT_TRUE(sim.started());
    RawClient client(sim.port());
    const auto job = open_session(client, USER);
    ASSERT_TRUE(job.has_value());
    std::uint64_t nonce = 0;
    for (int i = 0; i < 400; ++i) {
        nonce = search_nonce(
            *job, [&](const Hash& h) { return hash_meets(h, job->target); }, nonce);
        ASSERT_TRUE(client.send_line(submit_line(10 + i, USER, job->id, nonce_text(nonce++))));
        ASSERT_EQ(client.read_line(),
                  R"({"id":)" + std::to_string(10 + i) + R"(,"result":true,"error":null})");
    }
    std::optional<std::string> line;
    while ((line = client.read_line()) && line->find("set_target") == std::string::npos) {
    }
    ASSERT_TRUE(line.has_value());
    const std::vector<std::uint8_t> target = hex_bytes(*member_text(*line, "share_target"));
    Hash as_hash{};
    std::copy(target.begin(), target.end(), as_hash.begin());
    const unsigned bits = leading_zeros(as_hash);
    // 15 when the look came on time; 14 if it came up to 0.8 s late.
    EXPECT_TRUE(bits == 15 || bits == 14) << *line;
    while ((line = client.read_line()) && line->find("\"notify\"") == std::string::npos) {
    }
    ASSERT_TRUE(line.has_value());
    const auto next = parse_notify(*line);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->target, target);
    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("accepted"), 400);
    EXPECT_GE(sim.figure("set_targets"), 1);
}

// --- exit status -----------------------------------------------------------------------------

struct StatusCase {
    const char* name = "";
    std::vector<std::string> args = {};  // besides the pool's
    int good_shares = 0;
    int bad_shares = 0;
    int status = 0;  // the simulator's exit status
};

void PrintTo(const StatusCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolSimExitStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(PoolSimExitStatus, FollowsTheExpectations) {
    const StatusCase& c = GetParam();
    std::vector<std::string> args = {"--zero-bits", "8", "--job-interval", "1000"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Simulator sim(args);
    ASSERT_TRUE(sim.started());
    RawClient client(sim.port());
    const auto job = open_session(client, USER);
    ASSERT_TRUE(job.has_value());
    int id = 10;
    std::uint64_t nonce = 0;
    for (int i = 0; i < c.good_shares; ++i) {
        nonce = search_nonce(
            *job, [&](const Hash& h) { return hash_meets(h, job->target); }, nonce);
        ASSERT_TRUE(client.send_line(submit_line(id++, USER, job->id, nonce_text(nonce++))));
        ASSERT_TRUE(client.read_line().has_value());
    }
    for (int i = 0; i < c.bad_shares; ++i) {
        ASSERT_TRUE(client.send_line(submit_line(id++, USER, "nosuchjob", nonce_text(0))));
        ASSERT_TRUE(client.read_line().has_value());
    }
    EXPECT_EQ(sim.stop(), c.status);
}

INSTANTIATE_TEST_SUITE_P(Expectations, PoolSimExitStatus,
                         testing::Values(StatusCase{.name = "min_accepted_met",
                                                    .args = {"--expect-min-accepted", "2"},
                                                    .good_shares = 2,
                                                    .status = 0},
                                         StatusCase{.name = "min_accepted_missed",
                                                    .args = {"--expect-min-accepted", "2"},
                                                    .good_shares = 1,
                                                    .status = 1},
                                         StatusCase{.name = "invalid_share_with_fail_on_invalid",
                                                    .args = {"--fail-on-invalid"},
                                                    .good_shares = 1,
                                                    .bad_shares = 1,
                                                    .status = 1},
                                         StatusCase{.name = "no_invalid_share_with_fail_on_invalid",
                                                    .args = {"--fail-on-invalid"},
                                                    .good_shares = 1,
                                                    .status = 0},
                                         StatusCase{.name = "invalid_share_without_fail_on_invalid",
                                                    .bad_shares = 1,
                                                    .status = 0}),
                         CaseName());

TEST(PoolSim, ExitsByItselfAfterItsDuration) {
    Simulator sim({"--duration", "0.3"});
    ASSERT_TRUE(sim.started());
    EXPECT_EQ(sim.wait_for_exit(), 0);
    EXPECT_EQ(sim.figure("connections"), 0);
    EXPECT_EQ(sim.figure("accepted"), 0);

    Simulator expecting({"--duration", "0.3", "--expect-min-accepted", "1"});
    ASSERT_TRUE(expecting.started());
    EXPECT_EQ(expecting.wait_for_exit(), 1);
}

TEST(PoolSim, RefusesBadArgumentsAndABusyPort) {
    for (const std::vector<std::string>& bad : {std::vector<std::string>{"--no-such-option"},
                                                {"--zero-bits", "257"},
                                                {"--port"},
                                                {"--job-interval", "0"},
                                                {"--share-target", "00ff"},
                                                {"--close-during", "notify"}}) {
        std::vector<std::string> argv = {VL_POOL_SIM_PATH};
        argv.insert(argv.end(), bad.begin(), bad.end());
        const ProcessResult r = run_process(argv);
        EXPECT_EQ(r.exit_status, 2) << bad[0];
        EXPECT_NE(r.err.find("usage: vl-pool-sim"), std::string::npos);
    }
    Simulator holder({});
    ASSERT_TRUE(holder.started());
    const ProcessResult r =
        run_process({VL_POOL_SIM_PATH, "--port", std::to_string(holder.port())});
    EXPECT_EQ(r.exit_status, 3);
}

// --- fault modes -----------------------------------------------------------------------------

TEST(PoolSimFaults, ClosesDuringSubscribeOrAuthorize) {
    {
        Simulator sim({"--close-during", "subscribe"});
        RawClient client(sim.port());
        ASSERT_TRUE(client.send_line(subscribe_line()));
        EXPECT_EQ(client.read_to_end(), "");
    }
    {
        Simulator sim({"--close-during", "authorize"});
        RawClient client(sim.port());
        ASSERT_TRUE(client.send_line(subscribe_line()));
        ASSERT_TRUE(client.read_line().has_value());
        ASSERT_TRUE(client.send_line(authorize_line(USER)));
        EXPECT_EQ(client.read_to_end(), "");
    }
}

TEST(PoolSimFaults, FaultsOnlyTheFirstConnectionsWhenAsked) {
    Simulator sim({"--close-during", "subscribe", "--faulty-connections", "2"});
    for (int i = 0; i < 2; ++i) {
        RawClient client(sim.port());
        ASSERT_TRUE(client.send_line(subscribe_line()));
        EXPECT_EQ(client.read_to_end(), "") << "connection " << i + 1;
    }
    RawClient third(sim.port());
    EXPECT_TRUE(open_session(third, USER).has_value());
    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("connections"), 3);
}

TEST(PoolSimFaults, RefuseClosesEveryConnectionAtOnce) {
    Simulator sim({"--refuse"});
    for (int i = 0; i < 3; ++i) {
        RawClient client(sim.port());
        ASSERT_TRUE(client.connected());
        EXPECT_EQ(client.read_to_end(), "");
    }
    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("refused"), 3);
}

TEST(PoolSimFaults, RefuseForKeepsThePortClosedAtFirst) {
    Simulator sim({"--refuse-for", "2"});
    ASSERT_TRUE(sim.started());
    {
        RawClient early(sim.port());
        EXPECT_FALSE(early.connected());
        EXPECT_EQ(early.connect_error(), ECONNREFUSED);
    }
    bool served = false;
    for (int attempt = 0; attempt < 150 && !served; ++attempt) {
        RawClient later(sim.port());
        if (later.connected()) {
            served = open_session(later, USER).has_value();
        } else {
            ::poll(nullptr, 0, 100);
        }
    }
    EXPECT_TRUE(served);
}

TEST(PoolSimFaults, SilentPoolNeverSpeaks) {
    Simulator sim({"--silent", "--close-after-seconds", "0.3"});
    RawClient client(sim.port());
    ASSERT_TRUE(client.send_line(subscribe_line()));
    ASSERT_TRUE(client.send_line(authorize_line(USER)));
    EXPECT_EQ(client.read_to_end(), "");
    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("lines_received"), 2);
    EXPECT_EQ(sim.figure("subscribes"), 0);
}

TEST(PoolSimFaults, ClosesAfterItsLinesWithEverythingDelivered) {
    Simulator sim({"--close-after-lines", "3"});
    RawClient client(sim.port());
    ASSERT_TRUE(client.send_line(subscribe_line()));
    ASSERT_TRUE(client.send_line(authorize_line(USER)));
    ASSERT_TRUE(client.read_line().has_value());
    ASSERT_TRUE(client.read_line().has_value());
    const auto notify = client.read_line();
    ASSERT_TRUE(notify.has_value());
    EXPECT_TRUE(parse_notify(*notify).has_value());
    EXPECT_EQ(client.read_to_end(), "");
}

TEST(PoolSimFaults, ClosesMidLine) {
    Simulator sim({"--close-mid-line"});
    RawClient client(sim.port());
    ASSERT_TRUE(client.send_line(subscribe_line()));
    ASSERT_TRUE(client.send_line(authorize_line(USER)));
    ASSERT_TRUE(client.read_line().has_value());
    ASSERT_TRUE(client.read_line().has_value());
    const auto rest = client.read_to_end();
    ASSERT_TRUE(rest.has_value());
    EXPECT_EQ(rest->rfind(R"({"method":"notify")", 0), 0u) << *rest;
    EXPECT_EQ(rest->find('\n'), std::string::npos);
}

TEST(PoolSimFaults, SendsALongLineWithoutLineFeed) {
    Simulator sim({"--long-line-mib", "2"});
    RawClient client(sim.port());
    ASSERT_TRUE(open_session(client, USER).has_value());
    const std::string bytes = client.read_bytes(2 * 1024 * 1024);
    EXPECT_EQ(bytes.size(), 2u * 1024 * 1024);
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    EXPECT_EQ(sim.stop(), 0);
}

TEST(PoolSimFaults, SendsInvalidUtf8BeforeTheFirstJob) {
    Simulator sim({"--invalid-utf8"});
    RawClient client(sim.port());
    ASSERT_TRUE(client.send_line(subscribe_line()));
    ASSERT_TRUE(client.send_line(authorize_line(USER)));
    ASSERT_TRUE(client.read_line().has_value());
    ASSERT_TRUE(client.read_line().has_value());
    const auto bad = client.read_line();
    ASSERT_TRUE(bad.has_value());
    EXPECT_NE(bad->find('\xff'), std::string::npos);
    const auto notify = client.read_line();
    ASSERT_TRUE(notify.has_value());
    EXPECT_TRUE(parse_notify(*notify).has_value());
}

TEST(PoolSimFaults, SendsABurstOfVerdicts) {
    Simulator sim({"--verdict-burst", "3000"});
    RawClient client(sim.port());
    ASSERT_TRUE(open_session(client, USER).has_value());
    for (int i = 0; i < 3000; ++i) {
        const auto line = client.read_line();
        ASSERT_TRUE(line.has_value()) << i;
        ASSERT_EQ(*line,
                  R"({"id":)" + std::to_string(1'000'000 + i) + R"(,"result":true,"error":null})");
    }
}

// Every junk line follows a real one and is of a kind a miner must ignore: it never carries
// the subscribe or authorize answer's markers and is never a complete job.
TEST(PoolSimFaults, GarbageFollowsEveryLine) {
    for (const char* mode : {"--garbage", "--binary-garbage"}) {
        Simulator sim({mode});
        RawClient client(sim.port());
        ASSERT_TRUE(client.send_line(subscribe_line()));
        ASSERT_TRUE(client.send_line(authorize_line(USER)));
        std::vector<std::string> lines;
        for (int i = 0; i < 6; ++i) {
            const auto line = client.read_line();
            ASSERT_TRUE(line.has_value()) << mode << " line " << i;
            lines.push_back(*line);
        }
        EXPECT_NE(lines[0].find("extranonce_hint"), std::string::npos) << mode;
        EXPECT_EQ(lines[2], R"({"id":2,"result":true,"error":null})") << mode;
        EXPECT_TRUE(parse_notify(lines[4]).has_value()) << mode;
        for (const std::size_t junk : {1u, 3u, 5u}) {
            EXPECT_EQ(lines[junk].find("extranonce_hint"), std::string::npos) << mode;
            EXPECT_EQ(lines[junk].find("\"id\":2"), std::string::npos) << mode;
            EXPECT_FALSE(parse_notify(lines[junk]).has_value()) << mode;
        }
    }
}

// While the pool does not read, a writer that fills the socket blocks; when it reads again,
// everything written arrives.
TEST(PoolSimFaults, StopsReadingForAWhileAndLosesNothing) {
    Simulator sim({"--stop-reading-after-seconds", "0", "--stop-reading-for", "1", "--recv-buffer",
                   "4096", "--silent"});
    RawClient client(sim.port());
    ASSERT_TRUE(client.connected());
    const int small = 4096;
    ::setsockopt(client.fd(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    const std::string lines(1000, '\n');
    std::size_t written = 0;
    bool blocked = false;
    while (written < 4'000'000) {
        const ssize_t n =
            ::send(client.fd(), lines.data(), lines.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            blocked = true;
            pollfd p{client.fd(), POLLOUT, 0};
            ASSERT_EQ(::poll(&p, 1, 15'000), 1) << "the pool never read again";
            continue;
        }
        ASSERT_GT(n, 0);
        written += static_cast<std::size_t>(n);
    }
    EXPECT_TRUE(blocked);
    ::shutdown(client.fd(), SHUT_WR);
    EXPECT_TRUE(client.read_to_end(20s).has_value());  // the pool has read it all and closed
    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("lines_received"), static_cast<long long>(written));
}

// A pool that stops reading for good while it still sends: the client's sends block (the pool's
// window is at zero) while jobs go on coming.
TEST(PoolSimFaults, StopsReadingForGoodWhileJobsStillCome) {
    Simulator sim(
        {"--stop-reading-after-seconds", "0.5", "--recv-buffer", "4096", "--job-interval", "0.2"});
    RawClient client(sim.port());
    ASSERT_TRUE(open_session(client, USER).has_value());
    const int small = 4096;
    ::setsockopt(client.fd(), SOL_SOCKET, SO_SNDBUF, &small, sizeof small);
    std::this_thread::sleep_for(700ms);  // past the moment it stops reading
    const std::string lines(1000, '\n');
    std::size_t written = 0;
    while (::send(client.fd(), lines.data(), lines.size(), MSG_DONTWAIT | MSG_NOSIGNAL) > 0) {
        written += lines.size();
        ASSERT_LT(written, 4'000'000u) << "the pool still reads";
    }
    EXPECT_TRUE(errno == EAGAIN || errno == EWOULDBLOCK);
    int jobs = 0;
    for (auto line = client.read_line(2s); line && jobs < 5; line = client.read_line(2s)) {
        jobs += parse_notify(*line).has_value();
    }
    EXPECT_EQ(jobs, 5) << "jobs stopped coming";
    EXPECT_EQ(sim.request_summary() ? sim.summary_figure("lines_received") : std::nullopt,
              std::optional<std::string>("2"))
        << "it read past its subscribe and authorize requests";
    EXPECT_EQ(sim.stop(), 0);
}

// Hung mid-session: jobs and verdicts until then, nothing either way after it (a share sent then
// is never judged, no job comes), the socket still open; the next connection is served.
TEST(PoolSimFaults, HangsMidSessionAndPassesNothingEitherWay) {
    Simulator sim({"--hang-after-seconds", "1", "--job-interval", "0.1", "--zero-bits", "0",
                   "--faulty-connections", "1"});
    RawClient client(sim.port());
    const std::optional<SimJob> job = open_session(client, USER);
    ASSERT_TRUE(job.has_value());
    ASSERT_TRUE(client.send_line(submit_line(10, USER, job->id, nonce_text(1))));
    bool judged = false;
    for (auto line = client.read_line(); line && !judged; line = client.read_line()) {
        judged = line->find(R"("id":10,)") != std::string::npos;
    }
    EXPECT_TRUE(judged) << "a verdict before the hang";
    std::this_thread::sleep_for(1200ms);  // past the hang
    while (client.read_line(100ms)) {
    }
    ASSERT_TRUE(client.send_line(submit_line(11, USER, job->id, nonce_text(2))));
    EXPECT_FALSE(client.read_line(1500ms).has_value()) << "a line after the hang";
    RawClient next(sim.port());
    EXPECT_TRUE(open_session(next, USER).has_value());
    EXPECT_EQ(sim.stop(), 0);
    EXPECT_EQ(sim.figure("hung_connections"), 1);
    EXPECT_EQ(sim.figure("submits"), 1);  // the second one was never read
}

}  // namespace
}  // namespace vl::test
