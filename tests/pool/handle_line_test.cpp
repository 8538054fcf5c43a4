#include "pool/handle_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "pool/fields.h"
#include "pool/pool_test_support.h"

namespace vl {
namespace {

// 84 header-prefix bytes as hex: byte i is (i + seed) mod 256.
std::string prefix_hex(int seed, std::size_t bytes = HEADER_PREFIX_SIZE) {
    std::vector<std::uint8_t> prefix(bytes);
    for (std::size_t i = 0; i < bytes; ++i)
        prefix[i] = static_cast<std::uint8_t>(i + static_cast<std::size_t>(seed));
    return to_hex(prefix);
}

const std::string TARGET_19 = "00001f" + std::string(58, 'f');  // 19 leading zero bits
const std::string TARGET_0 = "80" + std::string(62, '0');
const std::string TARGET_256(64, '0');
const std::string TARGET_16 = "0000ff" + std::string(58, '0');

std::string notify(const std::string& job_id, const std::string& prefix, const std::string& target,
                   const std::string& height = "812345") {
    return R"({"method":"notify","params":{"job_id":")" + job_id + R"(","header_prefix":")" +
           prefix + R"(","share_target":")" + target + R"(","height":)" + height + "}}\n";
}

std::string set_target(const std::string& target) {
    return R"({"method":"set_target","params":{"share_target":")" + target + "\"}}\n";
}

struct Counts {
    std::uint64_t accepted = 0;
    std::uint64_t rejected = 0;
    std::uint64_t low_diff = 0;
};

struct JobState {
    std::string job_id;
    std::string target_hex;
    std::uint32_t zero_bits;
    int prefix_seed;
};

struct HandleCase {
    const char* name = "";
    bool job_present_before = false;  // a job "old" (prefix seed 99, target TARGET_16)
    std::vector<std::string> lines = {};
    std::vector<std::string> messages = {};
    Counts counts = {};
    std::optional<JobState> job_after = std::nullopt;
};

const JobState OLD_JOB{"old", TARGET_16, 16, 99};

PoolJob make_job(const JobState& state) {
    PoolJob job;
    job.job_id = state.job_id;
    const auto target = hex_field("{\"t\":\"" + state.target_hex + "\"}", "t");
    std::copy(target->begin(), target->end(), job.share_target.begin());
    const auto prefix = hex_field("{\"p\":\"" + prefix_hex(state.prefix_seed) + "\"}", "p");
    std::copy(prefix->begin(), prefix->end(), job.header_prefix.begin());
    job.zero_bits = state.zero_bits;
    return job;
}

// Notify lines, good and malformed: each good one replaces the job.
std::vector<HandleCase> notify_cases() {
    return {
        {.name = "notify replaces the job",
         .job_present_before = true,
         .lines = {notify("j1", prefix_hex(1), TARGET_19)},
         .messages = {"JOB j1 height=812345 zero_bits=19 share_target=" + TARGET_19},
         .job_after = JobState{"j1", TARGET_19, 19, 1}},
        {.name = "notify on an empty slot",
         .lines = {notify("j1", prefix_hex(1), TARGET_0)},
         .messages = {"JOB j1 height=812345 zero_bits=0 share_target=" + TARGET_0},
         .job_after = JobState{"j1", TARGET_0, 0, 1}},
        {.name = "two identical notifies both replace and log",
         .lines = {notify("j1", prefix_hex(1), TARGET_256),
                   notify("j1", prefix_hex(1), TARGET_256)},
         .messages = {"JOB j1 height=812345 zero_bits=256 share_target=" + TARGET_256,
                      "JOB j1 height=812345 zero_bits=256 share_target=" + TARGET_256},
         .job_after = JobState{"j1", TARGET_256, 256, 1}},
        {.name = "same job id, new prefix and target",
         .job_present_before = true,
         .lines = {notify("old", prefix_hex(5), TARGET_19)},
         .messages = {"JOB old height=812345 zero_bits=19 share_target=" + TARGET_19},
         .job_after = JobState{"old", TARGET_19, 19, 5}},
        {.name = "notify without job_id or height",
         .lines = {R"({"method":"notify","header_prefix":")" + prefix_hex(2) +
                   R"(","share_target":")" + TARGET_19 + "\"}\n"},
         .messages = {"JOB  height=0 zero_bits=19 share_target=" + TARGET_19},
         .job_after = JobState{"", TARGET_19, 19, 2}},
        {.name = "a long job id is kept whole and shown in part",
         .lines = {notify(std::string(5000, 'k'), prefix_hex(4), TARGET_19)},
         .messages = {"JOB " + std::string(200, 'k') +
                      "... (5000 bytes) height=812345 zero_bits=19 "
                      "share_target=" +
                      TARGET_19},
         .job_after = JobState{std::string(5000, 'k'), TARGET_19, 19, 4}},
        {.name = "notify with 0x prefixes and upper-case hex",
         .lines = {notify("j", "0x" + prefix_hex(3), "0x0x00001F" + std::string(58, 'F'))},
         .messages = {"JOB j height=812345 zero_bits=19 share_target=" + TARGET_19},
         .job_after = JobState{"j", TARGET_19, 19, 3}},
        {.name = "malformed notifies change nothing",
         .job_present_before = true,
         .lines = {notify("a", prefix_hex(1, 83), TARGET_19),
                   notify("b", prefix_hex(1, 85), TARGET_19),
                   notify("c", prefix_hex(1), TARGET_19 + "00"), notify("d", prefix_hex(1), "zz"),
                   notify("e", prefix_hex(1) + "0", TARGET_19),
                   R"({"method":"notify","job_id":"f","header_prefix":")" + prefix_hex(1) + "\"}\n",
                   R"({"method":"notify","job_id":"g","share_target":")" + TARGET_19 + "\"}\n"},
         .job_after = OLD_JOB},
    };
}

// The set_target lines: the target of the job there, if any.
std::vector<HandleCase> set_target_cases() {
    return {
        {.name = "set_target changes only the target",
         .job_present_before = true,
         .lines = {set_target(TARGET_19)},
         .messages = {"SET_TARGET zero_bits=19 share_target=" + TARGET_19},
         .job_after = JobState{"old", TARGET_19, 19, 99}},
        {.name = "set_target without a job is dropped", .lines = {set_target(TARGET_19)}},
        {.name = "malformed set_target is ignored",
         .job_present_before = true,
         .lines = {set_target(TARGET_19 + "00"), set_target("0X" + TARGET_19), set_target("")},
         .job_after = OLD_JOB},
    };
}

// The pool's verdicts on shares, and which rejections count as low difficulty.
std::vector<HandleCase> verdict_cases() {
    const std::string trimmed_low = R"({"id":11,"result":false,"error":"Low difficulty share"})";
    return {
        {.name = "verdicts",
         .lines = {R"({"id":10,"result":true})"
                   "\n",
                   R"({"id":11,"result":true,"error":"duplicate"})"
                   "\n",
                   " " + trimmed_low + "\r\n",
                   R"({"id":12,"result":false,"error":"job not found"})"
                   "\n",
                   R"({"id":13,"error":"not allowed"})"
                   "\n",
                   R"({"id":14,"result":null,"error":null})"
                   "\n",
                   R"({"id":15,"result":false})"
                   "\n",
                   R"({"result":true})"
                   "\n",
                   R"({"id":"16","result":true})"
                   "\n"},
         .messages = {R"(ACCEPTED  (result:true)  {"id":10,"result":true})",
                      R"(ACCEPTED  (result:true)  {"id":11,"result":true,"error":"duplicate"})",
                      "REJECTED  " + trimmed_low,
                      R"(REJECTED  {"id":12,"result":false,"error":"job not found"})",
                      R"(REJECTED  {"id":13,"error":"not allowed"})",
                      R"(REJECTED  {"id":14,"result":null,"error":null})"},
         .counts = {.accepted = 2, .rejected = 4, .low_diff = 2}},
        {.name = "the low-difficulty test reads the whole line, keys included",
         .lines = {R"({"id":20,"error":"x","slow":1})"
                   "\n",
                   R"({"id":21,"error":"DIFFICULTY"})"
                   "\n",
                   R"({"id":22,"error":"D)"
                   "\xC4\xB0"
                   R"(FFICULT"})"
                   "\n",  // capital I with dot above
                   R"({"id":23,"error":"\u006cow"})"
                   "\n"},
         .messages = {R"(REJECTED  {"id":20,"error":"x","slow":1})",
                      R"(REJECTED  {"id":21,"error":"DIFFICULTY"})",
                      "REJECTED  {\"id\":22,\"error\":\"D\xC4\xB0"
                      "FFICULT\"}",
                      R"(REJECTED  {"id":23,"error":"\u006cow"})"},
         .counts = {.rejected = 4, .low_diff = 2}},
    };
}

// Lines that are none of these: other methods and garbage.
std::vector<HandleCase> ignored_cases() {
    return {
        {.name = "other methods are ignored",
         .job_present_before = true,
         .lines = {R"({"method":"mining.notify","job_id":"x","header_prefix":")" + prefix_hex(1) +
                       R"(","share_target":")" + TARGET_19 + "\"}\n",
                   R"({"method":"Notify","id":4,"result":true})"
                   "\n",
                   R"({"method":7,"id":4,"result":true})"
                   "\n"},
         .messages = {R"(ACCEPTED  (result:true)  {"method":7,"id":4,"result":true})"},
         .counts = {.accepted = 1},  // a non-string "method" is no method: the line is a verdict
         .job_after = OLD_JOB},
        {.name = "garbage is ignored",
         .job_present_before = true,
         .lines = {"", "\n", "not json\n", "\"method\"", "{\"id\"", "\xFF\xFE", "{\"id\":}"},
         .job_after = OLD_JOB},
    };
}

std::vector<HandleCase> handle_cases() {
    std::vector<HandleCase> cases;
    for (auto group : {notify_cases, set_target_cases, verdict_cases, ignored_cases}) {
        std::vector<HandleCase> more = group();
        cases.insert(cases.end(), more.begin(), more.end());
    }
    return cases;
}

TEST(HandleLine, TakesJobsTargetsAndVerdicts) {
    for (const HandleCase& c : handle_cases()) {
        SCOPED_TRACE(c.name);
        test::SharedObjects shared({"card"}, "w.rig", "d.devfee");
        if (c.job_present_before) shared.job.replace_job(make_job(OLD_JOB));
        test::StdoutCapture capture;
        for (const std::string& line : c.lines) handle_line(shared.session, line);
        EXPECT_EQ(test::event_messages(capture.finish()), c.messages);
        EXPECT_EQ(shared.status.accepted.load(), c.counts.accepted);
        EXPECT_EQ(shared.status.rejected.load(), c.counts.rejected);
        EXPECT_EQ(shared.status.low_diff_rejects.load(), c.counts.low_diff);
        const auto job = shared.job.copy_job();
        ASSERT_EQ(job.has_value(), c.job_after.has_value());
        if (job) {
            const PoolJob expected = make_job(*c.job_after);
            EXPECT_EQ(job->job_id, expected.job_id);
            EXPECT_EQ(to_hex(job->share_target), to_hex(expected.share_target));
            EXPECT_EQ(job->zero_bits, expected.zero_bits);
            EXPECT_EQ(to_hex(job->header_prefix), to_hex(expected.header_prefix));
        }
    }
}

// The job goes out stamped with the connection it came on, and the status follows the slot.
TEST(HandleLine, StampsTheJobWithItsConnectionAndNotesItInTheStatus) {
    test::SharedObjects shared({"card"});
    test::SocketPair pair = test::make_socket_pair();
    shared.link.store_writer(std::move(pair.miner));
    const std::uint64_t connection = shared.link.store_writer(test::make_socket_pair().miner);
    test::StdoutCapture capture;
    handle_line(shared.session, notify("j7", prefix_hex(1), TARGET_19, "77"));
    ASSERT_TRUE(shared.job.copy_job());
    EXPECT_EQ(shared.job.copy_job()->connection, connection);
    StatusSnapshot s = shared.status.snapshot();
    ASSERT_TRUE(s.job.present);
    EXPECT_EQ(s.job.id, "j7");
    EXPECT_EQ(s.job.height, std::optional<std::uint64_t>(77));
    EXPECT_EQ(s.job.zero_bits, 19u);
    handle_line(shared.session, set_target(TARGET_256));
    EXPECT_EQ(shared.status.snapshot().job.zero_bits, 256u);
    capture.finish();
}

TEST(MentionsLowDifficulty, MatchesTheUnicodeLowerCasedLine) {
    const struct {
        const char* line;
        bool expected;
    } cases[] = {
        {"Low difficulty share", true},
        {"LOW", true},
        {"lOw", true},
        {"not allowed", true},
        {"too DIFFICULT", true},
        {"job not found", false},
        {"lo w", false},
        {"difficul", false},
        // U+0130 lower-cases to "i" + U+0307, which cannot complete "difficult".
        {"D\xC4\xB0"
         "FFICULT",
         false},
        {"DIF\xC4\xB0"
         "CULT",
         false},
        // U+212A KELVIN SIGN lower-cases to "k", a letter of neither word.
        {"\xE2\x84\xAA"
         "LOW",
         true},
        {"\xE2\x84\xAA", false},
        // Full-width letters stay non-ASCII.
        {"\xEF\xBC\xAC\xEF\xBC\xAF\xEF\xBC\xB7", false},
    };
    for (const auto& c : cases) EXPECT_EQ(mentions_low_difficulty(c.line), c.expected) << c.line;
}

}  // namespace
}  // namespace vl
