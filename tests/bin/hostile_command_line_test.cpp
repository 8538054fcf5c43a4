// The real program under hostile argument lists: very long values, bytes that are not UTF-8,
// numbers far out of range, control characters and tens of thousands of arguments. Every case
// ends with its exit status and its exact message, never with a signal or a hang. No case gets
// as far as mining: the pool lock, an argument error, or a card index no machine has ends it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bin/vl-gpu-miner/command_line.h"
#include "support/run_process.h"

namespace vl {
namespace {

const std::string WALLET = "0123456789abcdef0123456789ABCDEF01234567";
const std::string USAGE(USAGE_TEXT);
const std::string WALLET_ERR = std::string(WALLET_ERROR) + USAGE;
const std::string REFUSED(POOL_LOCK_REFUSED);
const std::string RIG_ERR = std::string(RIG_ERROR) + USAGE;
// The kernel takes single arguments of up to 128 KiB; this stays just below.
constexpr std::size_t LONG = 128 * 1024 - 1;

// How the expected standard error is compared.
enum class Match { exact, prefix, contains };

struct HostileCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string err;
    Match match = Match::exact;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

// Arguments that pass the pool lock and then stop at a card index no machine has.
std::vector<std::string> past_the_lock(std::vector<std::string> extra) {
    std::vector<std::string> args = {"--wallet", WALLET};
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), {"--gpu-index", "99999"});
    return args;
}

const std::string OUT_OF_RANGE = "FATAL: --gpu-index 99999 out of range";

std::vector<std::string> repeated(std::vector<std::string> unit, std::size_t times) {
    std::vector<std::string> args;
    for (std::size_t i = 0; i < times; ++i) args.insert(args.end(), unit.begin(), unit.end());
    return args;
}

// Very long values.
std::vector<HostileCase> long_values() {
    const std::string long_word(LONG, 'w');
    const std::string long_hex(LONG, 'a');
    return {
        {"long unknown argument", {long_word}, 2, "unknown arg: " + long_word + "\n" + USAGE},
        {"long wallet", {"--wallet", long_hex}, 2, WALLET_ERR},
        {"long rig", past_the_lock({"--rig", long_word}), 1, OUT_OF_RANGE, Match::prefix},
        {"long host", {"--wallet", WALLET, "--host", long_word}, 3, REFUSED},
        {"long port of zeros",
         past_the_lock({"--port", std::string(LONG - 4, '0') + VL_TEST_POOL_PORT}), 1, OUT_OF_RANGE,
         Match::prefix},
        {"long number", past_the_lock({"--threads", std::string(LONG, '9')}), 1, OUT_OF_RANGE,
         Match::prefix},
    };
}

// Not UTF-8, wherever it stands: fatal before anything else, even --version.
std::vector<HostileCase> not_utf8() {
    const std::string long_word(LONG, 'w');
    return {
        {"lone continuation byte",
         {"--rig", "\x80", "--version"},
         1,
         "not valid UTF-8",
         Match::contains},
        {"overlong slash", {"--wallet", WALLET, "\xC0\xAF"}, 1, "not valid UTF-8", Match::contains},
        {"surrogate", {"\xED\xA0\x80"}, 1, "not valid UTF-8", Match::contains},
        {"above U+10FFFF", {"--help", "\xF4\x90\x80\x80"}, 1, "not valid UTF-8", Match::contains},
        {"truncated character",
         {"--wallet", WALLET + "\xE2\x82"},
         1,
         "not valid UTF-8",
         Match::contains},
        {"byte FF in a long value",
         {"--rig", long_word.substr(1) + "\xFF"},
         1,
         "not valid UTF-8",
         Match::contains},
    };
}

// Numbers far out of range.
std::vector<HostileCase> out_of_range() {
    return {
        {"threads above 32 bits", past_the_lock({"--threads", "4294967296"}), 1, OUT_OF_RANGE,
         Match::prefix},
        {"iters of 2^64", past_the_lock({"--iters", "18446744073709551616"}), 1, OUT_OF_RANGE,
         Match::prefix},
        {"largest card index",
         {"--wallet", WALLET, "--gpu-index", "18446744073709551615"},
         1,
         "FATAL: --gpu-index 18446744073709551615 out of range",
         Match::prefix},
        {"port above 16 bits", {"--wallet", WALLET, "--port", "69475"}, 3, REFUSED},
        {"port of 2^64 + the port",
         {"--wallet", WALLET, "--port", "18446744073709551616" + std::string(VL_TEST_POOL_PORT)},
         3,
         REFUSED},
        {"negative port",
         {"--wallet", WALLET, "--port", std::string("-") + VL_TEST_POOL_PORT},
         3,
         REFUSED},
    };
}

// Odd characters, echoed back exactly.
std::vector<HostileCase> odd_characters() {
    std::string accents;  // 40 bytes, 20 characters
    for (int i = 0; i < 20; ++i) accents += "\xC3\xA9";
    return {
        {"empty argument", {""}, 2, "unknown arg: \n" + USAGE},
        {"control characters",
         {"a\tb\x1b[31m\r\x7f"},
         2,
         "unknown arg: a\tb\x1b[31m\r\x7f\n" + USAGE},
        {"line feed inside", {"x\ny"}, 2, "unknown arg: x\ny\n" + USAGE},
        {"forty bytes of two-byte characters", {"--wallet", accents}, 2, WALLET_ERR},
    };
}

// Rig names that would break the pool's JSON lines: an argument error before the lock.
std::vector<HostileCase> bad_rigs() {
    const std::string long_word(LONG, 'w');
    return {
        {"double quote in the rig", {"--wallet", WALLET, "--rig", "a\"b"}, 2, RIG_ERR},
        {"backslash in the rig", {"--wallet", WALLET, "--rig", "a\\b"}, 2, RIG_ERR},
        {"line feed in the rig", {"--wallet", WALLET, "--rig", "a\nb"}, 2, RIG_ERR},
        {"escape sequence in the rig", {"--wallet", WALLET, "--rig", "\x1b[31m"}, 2, RIG_ERR},
        {"DEL in the rig", {"--wallet", WALLET, "--rig", "rig\x7f"}, 2, RIG_ERR},
        {"quote in a long rig",
         {"--wallet", WALLET, "--rig", long_word.substr(1) + "\""},
         2,
         RIG_ERR},
        {"bad rig before the pool lock",
         {"--wallet", WALLET, "--rig", "a\"b", "--host", "other.example"},
         2,
         RIG_ERR},
        {"bad wallet before the bad rig", {"--wallet", "xyz", "--rig", "a\"b"}, 2, WALLET_ERR},
        {"bad rig of the last --rig", past_the_lock({"--rig", "a\"b", "--rig", "ok"}), 1,
         OUT_OF_RANGE, Match::prefix},
        {"rig of other characters", past_the_lock({"--rig", "r\xC3\xAFg \xE2\x9C\x93/{}:'"}), 1,
         OUT_OF_RANGE, Match::prefix},
    };
}

// Thousands of arguments.
std::vector<HostileCase> many_arguments() {
    return {
        {"20000 rig options", past_the_lock(repeated({"--rig", "r"}, 10000)), 1, OUT_OF_RANGE,
         Match::prefix},
        {"20000 wallet options", repeated({"--wallet"}, 20000), 2, WALLET_ERR},
        {"20001 wallet options, the last without value", repeated({"--wallet"}, 20001), 2,
         WALLET_ERR},
        {"20000 help options", repeated({"--help"}, 20000), 0, USAGE},
        {"unknown argument after 20000 good ones",
         [] {
             auto args = repeated({"--iters", "1"}, 10000);
             args.push_back("--bogus");
             return args;
         }(),
         2, "unknown arg: --bogus\n" + USAGE},
    };
}

// Every case, in the order above.
std::vector<HostileCase> hostile_cases() {
    std::vector<HostileCase> cases;
    for (auto group :
         {long_values, not_utf8, out_of_range, odd_characters, bad_rigs, many_arguments}) {
        std::vector<HostileCase> more = group();
        cases.insert(cases.end(), more.begin(), more.end());
    }
    return cases;
}

class HostileCommandLine : public testing::TestWithParam<HostileCase> {};

TEST_P(HostileCommandLine, RightStatusAndMessage) {
    const HostileCase& c = GetParam();
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), VL_MINER_LOOPBACK);
    test::ProcessOptions options;
    options.env["VL_GPU_ALLOW_CPU"] = std::nullopt;
    options.timeout = std::chrono::seconds(60);
    const test::ProcessResult result = test::run_process(args, options);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, c.status);
    switch (c.match) {
        case Match::exact:
            EXPECT_TRUE(result.err == c.err) << result.err.substr(0, 200);
            break;
        case Match::prefix:
            EXPECT_TRUE(result.err.starts_with(c.err)) << result.err.substr(0, 200);
            break;
        case Match::contains:
            EXPECT_NE(result.err.find(c.err), std::string::npos) << result.err.substr(0, 200);
            break;
    }
    // Standard output carries at most the adapter listing; never the usage or a banner.
    EXPECT_EQ(result.out.find("usage:"), std::string::npos);
    EXPECT_EQ(result.out.find("GPU stratum miner"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Arguments, HostileCommandLine, testing::ValuesIn(hostile_cases()),
                         [](const testing::TestParamInfo<HostileCase>& p) {
                             std::string name;
                             for (const char ch : std::string(p.param.name)) {
                                 const bool plain = (ch >= 'a' && ch <= 'z') ||
                                                    (ch >= 'A' && ch <= 'Z') ||
                                                    (ch >= '0' && ch <= '9');
                                 name += plain ? ch : '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace vl
