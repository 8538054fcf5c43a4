// The command line through the real program: streams and exit statuses compared exactly.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bin/vl-gpu-miner/command_line.h"
#include "support/expected_agent.h"
#include "support/run_process.h"

namespace vl {
namespace {

const std::string WALLET_UPPER = "0123456789ABCDEF0123456789ABCDEF01234567";
const std::string USAGE(USAGE_TEXT);
const std::string WALLET_ERR = std::string(WALLET_ERROR) + USAGE;
const std::string REFUSED(POOL_LOCK_REFUSED);

test::ProcessResult run_miner(std::vector<std::string> args) {
    args.insert(args.begin(), VL_MINER_LOOPBACK);
    test::ProcessOptions options;
    options.env["VL_GPU_ALLOW_CPU"] = std::nullopt;
    return test::run_process(args, options);
}

struct ExactCase {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out;
    std::string err;
};

TEST(ProgramCommandLine, EarlyExitsAndErrors) {
    const std::string port = VL_TEST_POOL_PORT;
    const std::string host = VL_TEST_POOL_HOST;
    const std::string version = std::string(test::EXPECTED_AGENT) + "\n";
    const ExactCase cases[] = {
        {"no arguments", {}, 2, "", WALLET_ERR},
        {"version wins anywhere", {"--rig", "x", "--version", "bogus"}, 0, version, ""},
        {"version as a value", {"--rig", "--version"}, 0, version, ""},
        {"help before the walk", {"--help", "bogus"}, 0, "", USAGE},
        {"-h", {"-h"}, 0, "", USAGE},
        {"39 characters", {"--wallet", WALLET_UPPER.substr(0, 39)}, 2, "", WALLET_ERR},
        {"41 characters", {"--wallet", WALLET_UPPER + "8"}, 2, "", WALLET_ERR},
        {"a g among them", {"--wallet", WALLET_UPPER.substr(0, 39) + "g"}, 2, "", WALLET_ERR},
        {"second --wallet last", {"--wallet", WALLET_UPPER, "--wallet"}, 2, "", WALLET_ERR},
        {"extra word", {"--wallet", WALLET_UPPER, "extra"}, 2, "", "unknown arg: extra\n" + USAGE},
        {"value after equals", {"--wallet=" + WALLET_UPPER}, 2, "",
         "unknown arg: --wallet=" + WALLET_UPPER + "\n" + USAGE},
        {"port of letters", {"--wallet", WALLET_UPPER, "--port", "abc"}, 3, "", REFUSED},
        {"other port", {"--wallet", WALLET_UPPER, "--port", "1"}, 3, "", REFUSED},
        {"host refused before port", {"--wallet", WALLET_UPPER, "--host", host + "x", "--port",
                                      port}, 3, "", REFUSED},
        {"wallet checked before lock", {"--wallet", "x", "--port", "1"}, 2, "", WALLET_ERR},
        {"temperature limit too low", {"--wallet", WALLET_UPPER, "--temp-limit", "39"}, 2, "",
         "error: --temp-limit must be a whole number of degrees from 40 to 110\n" + USAGE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = run_miner(c.args);
        EXPECT_FALSE(result.timed_out);
        EXPECT_EQ(result.exit_status, c.status);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, c.err);
    }
}

TEST(ProgramCommandLine, AcceptedCommandLinesPassThePoolLock) {
    const std::string port = VL_TEST_POOL_PORT;
    const std::vector<std::vector<std::string>> accepted = {
        {"--wallet", WALLET_UPPER},
        {"--wallet", WALLET_UPPER, "--rig"},
        {"--wallet", WALLET_UPPER, "--host", VL_TEST_POOL_HOST, "--port", port},
        {"--wallet", WALLET_UPPER, "--port", "+" + port},
        {"--wallet", WALLET_UPPER, "--port", "00" + port},
        {"--wallet", WALLET_UPPER, "--threads", "abc", "--iters", "0", "--batch", "-5"},
        {"--wallet", WALLET_UPPER, "--temp-limit", "110"},
    };
    for (auto args : accepted) {
        // An out-of-range card index ends the run right after the pool lock, on any machine.
        args.insert(args.begin(), {"--gpu-index", "99999"});
        const auto result = run_miner(args);
        EXPECT_FALSE(result.timed_out);
        EXPECT_NE(result.exit_status, 2) << result.err;
        EXPECT_NE(result.exit_status, 3) << result.err;
        EXPECT_EQ(result.err.find("REFUSED"), std::string::npos) << result.err;
        EXPECT_EQ(result.err.find("usage:"), std::string::npos) << result.err;
    }
}

TEST(ProgramCommandLine, HostComparedCaseSensitively) {
    std::string upper = VL_POOL_HOST;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper == VL_POOL_HOST) GTEST_SKIP() << "the configured host has no letters";
    const auto result = test::run_process(
        {VL_MINER_BUILTIN, "--wallet", WALLET_UPPER, "--host", upper, "--port", VL_POOL_PORT});
    EXPECT_EQ(result.exit_status, 3);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, REFUSED);
}

TEST(ProgramCommandLine, InvalidUtf8ArgumentIsFatal) {
    const auto result = run_miner({"--rig", "\xc3\x28", "--version"});
    EXPECT_NE(result.exit_status, 0);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("not valid UTF-8"), std::string::npos) << result.err;
}

TEST(ProgramCommandLine, ClosedStandardOutputNeitherHangsNorCrashes) {
    test::ProcessOptions options;
    options.close_stdout = true;
    const auto result = test::run_process({VL_MINER_LOOPBACK, "--version"}, options);
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 0);
}

std::string file_bytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A plain copy of a value: the text itself, not as part of a longer run of digits (machine
// code may hold immediates such as 0x3333333333333333 that contain any short digit string) or
// the tail of a symbol name (the sanitizer builds number their labels: ".Lubsan_data3939").
bool holds_plain(const std::string& binary, const std::string& value) {
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto in_name = [&](char c) {
        return is_digit(c) || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    };
    for (std::size_t at = binary.find(value); at != std::string::npos;
         at = binary.find(value, at + 1)) {
        const bool name_before = at > 0 && in_name(binary[at - 1]);
        const bool digit_after =
            at + value.size() < binary.size() && is_digit(binary[at + value.size()]);
        if (!name_before && !digit_after) return true;
    }
    return false;
}

TEST(ProgramDeployment, NoPlainCopyOfTheBuiltInValues) {
    const std::string production = file_bytes(VL_MINER_BUILTIN);
    ASSERT_FALSE(production.empty());
    for (const std::string plain : {VL_POOL_HOST, VL_DEVFEE_WALLET, VL_POOL_PORT}) {
        EXPECT_FALSE(holds_plain(production, plain)) << plain;
    }
    const std::string loopback = file_bytes(VL_MINER_LOOPBACK);
    for (const std::string plain : {VL_TEST_POOL_HOST, VL_DEVFEE_WALLET, VL_TEST_POOL_PORT}) {
        // Every build holds the status endpoint's default address as text; a loopback pool on
        // that same address cannot be told apart from it.
        if (plain == DEFAULT_API_HOST) continue;
        EXPECT_FALSE(holds_plain(loopback, plain)) << plain;
    }
}

}  // namespace
}  // namespace vl
