#include "bin/vl-gpu-miner/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "bin/vl-gpu-miner/deployment.h"
#include "support/expected_agent.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

std::variant<MinerConfig, CommandLineExit> parse(std::vector<std::string_view> args) {
    args.insert(args.begin(), "vl-gpu-miner");
    return parse_command_line(args);
}

MinerConfig parse_config(std::vector<std::string_view> args) {
    auto result = parse(std::move(args));
    EXPECT_TRUE(std::holds_alternative<MinerConfig>(result));
    return std::holds_alternative<MinerConfig>(result) ? std::get<MinerConfig>(result)
                                                       : MinerConfig{};
}

TEST(UsageText, IsExactlyTheSevenLines) {
    EXPECT_EQ(USAGE_TEXT.size(), 354u);
    EXPECT_EQ(MINER_AGENT, test::EXPECTED_AGENT);
}

TEST(ParseDecimal, StrictAtEveryWidth) {
    struct Case {
        std::string_view text;
        unsigned bits;
        std::optional<std::uint64_t> want;
    };
    const Case cases[] = {
        {"0", 16, 0},
        {"+64", 32, 64},
        {"0003333", 16, 3333},
        {"65535", 16, 65535},
        {"65536", 16, std::nullopt},
        {"4294967295", 32, 4294967295u},
        {"4294967296", 32, std::nullopt},
        {"18446744073709551615", 64, std::numeric_limits<std::uint64_t>::max()},
        {"18446744073709551616", 64, std::nullopt},
        {"99999999999999999999999", 64, std::nullopt},
        {"", 32, std::nullopt},
        {"+", 32, std::nullopt},
        {"-", 32, std::nullopt},
        {"-5", 32, std::nullopt},
        {"++5", 32, std::nullopt},
        {" 5", 32, std::nullopt},
        {"5 ", 32, std::nullopt},
        {"abc", 32, std::nullopt},
        {"1e3", 32, std::nullopt},
        {"\xd9\xa3", 32, std::nullopt},  // ARABIC-INDIC DIGIT THREE is not an ASCII digit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse_decimal(c.text, c.bits), c.want) << "'" << c.text << "' / " << c.bits;
    }
}

TEST(NormalizeDispatch, ClampsThreadsAndFitsTheProduct) {
    struct Case {
        std::uint32_t threads, iters, want_threads, want_iters;
    };
    const Case cases[] = {
        {4194304, 1, 4194304, 1},         {4194304, 0, 4194304, 1},
        {99999999, 1, 16776960, 1},       {16776960, 1000, 16776960, 256},
        {4194304, 5000, 4194304, 1023},   {0, 0, 0, 1},
        {0, 4000000000u, 0, 4000000000u}, {1, 4294967295u, 1, 4294967295u},
        {2, 4294967295u, 2, 2147483647u}, {16776960, 4294967295u, 16776960, 256},
    };
    for (const auto& c : cases) {
        const auto [threads, iters] = normalize_dispatch(c.threads, c.iters);
        EXPECT_EQ(threads, c.want_threads) << c.threads << " x " << c.iters;
        EXPECT_EQ(iters, c.want_iters) << c.threads << " x " << c.iters;
        EXPECT_LE(std::uint64_t{threads} * iters, std::numeric_limits<std::uint32_t>::max());
    }
}

TEST(Descramble, RecoversTheDeploymentAndRejectsInvalidUtf8) {
    EXPECT_EQ(descramble(BUILTIN_POOL_HOST), VL_TEST_POOL_HOST);
    EXPECT_EQ(descramble(BUILTIN_POOL_PORT), VL_TEST_POOL_PORT);
    EXPECT_EQ(descramble(BUILTIN_DEVFEE_WALLET), VL_TEST_DEVFEE_WALLET);

    // The key repeats every 8 bytes: scramble 20 bytes by hand and get them back.
    const std::string plain = "abcdefghijklmnopqrst";
    std::vector<std::uint8_t> scrambled;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        scrambled.push_back(static_cast<std::uint8_t>(plain[i]) ^ DESCRAMBLE_KEY[i % 8]);
    }
    EXPECT_EQ(descramble(scrambled), plain);
    EXPECT_EQ(descramble({}), "");

    // A lone continuation byte after descrambling is not UTF-8: the result is empty.
    const std::uint8_t bad[] = {static_cast<std::uint8_t>(0x80 ^ DESCRAMBLE_KEY[0]),
                                static_cast<std::uint8_t>('a' ^ DESCRAMBLE_KEY[1])};
    EXPECT_EQ(descramble(bad), "");
}

TEST(ParseCommandLine, WalkRules) {
    auto config = parse_config({"--wallet", "w", "--rig", "r", "--threads", "+64", "--iters", "9",
                                "--gpu-index", "2", "--host", "h", "--port", "p"});
    EXPECT_EQ(config.wallet, "w");
    EXPECT_EQ(config.rig, "r");
    EXPECT_EQ(config.host, "h");
    EXPECT_EQ(config.port, "p");
    EXPECT_EQ(config.threads, 64u);
    EXPECT_EQ(config.iters, 9u);
    EXPECT_EQ(config.gpu_index, 2u);
    EXPECT_FALSE(config.list_gpus);

    // Unparsable numbers leave the field as it was; --batch is --threads.
    for (std::string_view bad : {"abc", "-5", ""}) {
        EXPECT_EQ(parse_config({"--threads", bad}).threads, DEFAULT_THREADS) << bad;
        EXPECT_EQ(parse_config({"--batch", "77", "--threads", bad}).threads, 77u) << bad;
        EXPECT_EQ(parse_config({"--iters", "5", "--iters", bad}).iters, 5u) << bad;
    }
    EXPECT_EQ(parse_config({"--batch", "99999999"}).threads, 99999999u);  // clamped later
    EXPECT_EQ(parse_config({"--threads", "5", "--threads"}).threads, 5u);
    EXPECT_EQ(parse_config({"--iters", "4294967296"}).iters, 1u);

    // Any parsed geometry value fixes the geometry; none (or only values that do not parse)
    // leaves it to the cards.
    struct GeometryCase {
        std::vector<std::string_view> args;
        bool given;
    };
    const GeometryCase geometry_cases[] = {
        {{"--wallet", "w"}, false},
        {{"--threads", "abc", "--iters", "0x10", "--batch"}, false},
        {{"--threads", "4194304"}, true},  // the old default, asked for by name
        {{"--batch", "+0"}, true},
        {{"--iters", "64"}, true},
        {{"--iters", "64", "--iters", "bad"}, true},
    };
    for (const GeometryCase& c : geometry_cases) {
        EXPECT_EQ(parse_config(c.args).geometry_given, c.given) << c.args.front();
    }

    // The cards size their own batches only with --auto-geometry, and a geometry that the user
    // gives still wins over it.
    struct AutomaticCase {
        std::vector<std::string_view> args;
        bool automatic;
    };
    const AutomaticCase automatic_cases[] = {
        {{"--wallet", "w"}, false},
        {{"--auto-geometry"}, true},
        {{"--auto-geometry", "--threads", "abc", "--batch"}, true},
        {{"--wallet", "w", "--auto-geometry", "--rig", "r"}, true},
        {{"--auto-geometry", "--iters", "64"}, false},
        {{"--threads", "65536", "--auto-geometry"}, false},
    };
    for (const AutomaticCase& c : automatic_cases) {
        EXPECT_EQ(parse_config(c.args).automatic_geometry(), c.automatic) << c.args.back();
    }
    // Like --list-gpus it takes no value: the next argument is read as an option.
    EXPECT_EQ(parse_config({"--auto-geometry", "--wallet", "w"}).wallet, "w");

    // --gpu-index: an absent value keeps it, an unparsable one removes it.
    EXPECT_EQ(parse_config({"--gpu-index", "2", "--gpu-index", "x"}).gpu_index, std::nullopt);
    EXPECT_EQ(parse_config({"--gpu-index", "2", "--gpu-index"}).gpu_index, 2u);
    EXPECT_EQ(parse_config({"--gpu-index", "18446744073709551615"}).gpu_index,
              std::numeric_limits<std::uint64_t>::max());

    // A text option as the last argument becomes absent again.
    EXPECT_EQ(parse_config({"--wallet", "w", "--wallet"}).wallet, std::nullopt);
    EXPECT_EQ(parse_config({"--rig"}).rig, std::nullopt);

    // --list-gpus takes no value: the next argument is read as an option.
    config = parse_config({"--list-gpus", "--wallet", "abc"});
    EXPECT_TRUE(config.list_gpus);
    EXPECT_EQ(config.wallet, "abc");

    // A value that looks like an option is still the value.
    EXPECT_EQ(parse_config({"--rig", "--list-gpus"}).rig, "--list-gpus");
    EXPECT_FALSE(parse_config({"--rig", "--list-gpus"}).list_gpus);
}

TEST(ParseCommandLine, TemperatureLimit) {
    EXPECT_EQ(parse_config({"--wallet", "w"}).temp_limit, std::nullopt);  // off by default
    for (const auto& [text, limit] : {std::pair{"40", 40u}, {"110", 110u}, {"+090", 90u}}) {
        EXPECT_EQ(parse_config({"--temp-limit", text}).temp_limit, limit) << text;
    }
    EXPECT_EQ(parse_config({"--temp-limit", "80", "--temp-limit", "85"}).temp_limit, 85u);

    // Outside 40..110, not a number or no value at all: an argument error, never a quiet default.
    for (std::vector<std::string_view> args :
         std::vector<std::vector<std::string_view>>{{"--temp-limit", "39"},
                                                    {"--temp-limit", "111"},
                                                    {"--temp-limit", "-50"},
                                                    {"--temp-limit", "90C"},
                                                    {"--temp-limit", ""},
                                                    {"--temp-limit", "4294967336"},
                                                    {"--wallet", "w", "--temp-limit"}}) {
        const auto result = parse(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(result)) << args.back();
        EXPECT_EQ(std::get<CommandLineExit>(result).kind, CommandLineExit::Kind::bad_value);
        EXPECT_EQ(std::get<CommandLineExit>(result).argument,
                  "--temp-limit must be a whole number of degrees from 40 to 110");
    }
}

TEST(ParseCommandLine, PoolTimeout) {
    EXPECT_EQ(parse_config({"--wallet", "w"}).pool_timeout, std::nullopt);  // off by default
    for (const auto& [text, seconds] : {std::pair{"10", 10u}, {"60", 60u}, {"300", 300u}}) {
        EXPECT_EQ(parse_config({"--pool-timeout", text}).pool_timeout, seconds) << text;
    }
    for (std::vector<std::string_view> args :
         std::vector<std::vector<std::string_view>>{{"--pool-timeout", "9"},
                                                    {"--pool-timeout", "301"},
                                                    {"--pool-timeout", "0"},
                                                    {"--pool-timeout", "60s"},
                                                    {"--wallet", "w", "--pool-timeout"}}) {
        const auto result = parse(args);
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(result)) << args.back();
        EXPECT_EQ(std::get<CommandLineExit>(result).argument,
                  "--pool-timeout must be a whole number of seconds from 10 to 300");
    }
}

// --benchmark's value may be left out: the next argument is its value only when it is a decimal
// number, so every other argument keeps the meaning it has without it.
TEST(ParseCommandLine, BenchmarkWithAndWithoutItsSeconds) {
    struct Case {
        std::vector<std::string_view> args;
        std::optional<unsigned> seconds;
        std::optional<std::string> rig = std::nullopt;
        bool list_gpus = false;
    };
    const Case cases[] = {
        {{"--wallet", "w"}, std::nullopt},  // off by default
        {{"--benchmark"}, 60u},
        {{"--benchmark", "5"}, 5u},
        {{"--benchmark", "+007"}, 7u},
        {{"--benchmark", "86400"}, 86'400u},
        {{"--benchmark", "--rig", "r"}, 60u, "r"},  // an option after it is an option
        {{"--benchmark", "--list-gpus"}, 60u, std::nullopt, true},
        {{"--rig", "--benchmark"}, std::nullopt, "--benchmark"},  // a text's value as ever
        {{"--rig", "5", "--benchmark"}, 60u, "5"},
        {{"--benchmark", "5", "--benchmark"}, 60u},  // the last one counts
    };
    for (const Case& c : cases) {
        const MinerConfig config = parse_config(c.args);
        EXPECT_EQ(config.benchmark_seconds, c.seconds) << c.args.size() << " " << c.args.back();
        EXPECT_EQ(config.rig, c.rig);
        EXPECT_EQ(config.list_gpus, c.list_gpus);
    }
    // A decimal number out of range is an argument error; anything else after it is no value of
    // its own, and so an unknown argument as it would be without --benchmark.
    for (const std::string_view seconds : {"0", "86401", "99999999999"}) {
        const auto result = parse({"--benchmark", seconds});
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(result)) << seconds;
        const CommandLineExit& exit = std::get<CommandLineExit>(result);
        EXPECT_EQ(exit.kind, CommandLineExit::Kind::bad_value) << seconds;
        EXPECT_EQ(exit.argument, "--benchmark must be a whole number of seconds from 1 to 86400");
    }
    for (const std::string_view other : {"+", "5s", "-5", "x", ""}) {
        const auto result = parse({"--benchmark", other});
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(result)) << other;
        EXPECT_EQ(std::get<CommandLineExit>(result).kind, CommandLineExit::Kind::unknown_arg);
        EXPECT_EQ(std::get<CommandLineExit>(result).argument, other);
    }
}

TEST(ParseCommandLine, EarlyExits) {
    using Kind = CommandLineExit::Kind;
    struct Case {
        std::vector<std::string_view> args;
        Kind kind;
        std::string argument;
    };
    const Case cases[] = {
        {{"--rig", "x", "--version", "bogus"}, Kind::version, ""},
        {{"--rig", "--version"}, Kind::version, ""},
        {{"-h", "--version"}, Kind::version, ""},
        {{"--help", "bogus"}, Kind::usage, ""},
        {{"bogus", "-h"}, Kind::usage, ""},
        {{"--wallet", "w", "extra"}, Kind::unknown_arg, "extra"},
        {{"--wallet=abc"}, Kind::unknown_arg, "--wallet=abc"},
        {{"--WALLET", "abc"}, Kind::unknown_arg, "--WALLET"},
        {{"--list-gpus", "x"}, Kind::unknown_arg, "x"},
        {{"--auto-geometry", "x"}, Kind::unknown_arg, "x"},
        {{"--auto-geometry=1"}, Kind::unknown_arg, "--auto-geometry=1"},
        {{"--version", "\xff"}, Kind::invalid_utf8, "2"},
    };
    for (const auto& c : cases) {
        const auto result = parse(c.args);
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(result)) << c.args.size();
        EXPECT_EQ(std::get<CommandLineExit>(result).kind, c.kind);
        EXPECT_EQ(std::get<CommandLineExit>(result).argument, c.argument);
    }
    // "--version" in the program name's place counts as well.
    const std::vector<std::string_view> args = {"--version"};
    EXPECT_EQ(std::get<CommandLineExit>(parse_command_line(args)).kind, Kind::version);
}

TEST(ValidateWallet, FortyHexDigitsLowerCased) {
    const std::string upper = "0123456789ABCDEF0123456789ABCDEF01234567";
    MinerConfig config;
    config.wallet = upper;
    ASSERT_TRUE(validate_wallet(config));
    EXPECT_EQ(config.wallet, test::TEST_WALLET);

    for (const std::string& bad : {upper.substr(0, 39), upper + "8", upper.substr(0, 39) + "g",
                                   std::string(), std::string(40, ' ')}) {
        config.wallet = bad;
        EXPECT_FALSE(validate_wallet(config)) << bad;
    }
    config.wallet.reset();
    EXPECT_FALSE(validate_wallet(config));
}

// Every byte that would break the pool's JSON lines, and only those, is refused.
TEST(ValidateRig, RefusesQuotesBackslashesAndControlCharacters) {
    MinerConfig config;
    EXPECT_TRUE(validate_rig(config));  // absent: the default follows
    for (int byte = 0; byte < 256; ++byte) {
        config.rig = "rig" + std::string(1, static_cast<char>(byte)) + "1";
        const bool refused = byte == '"' || byte == '\\' || byte < 0x20 || byte == 0x7F;
        EXPECT_EQ(validate_rig(config), !refused) << "byte " << byte;
    }
    for (const std::string good : {"", "gpu", "rig-01_a.b", "r\xC3\xAFg \xE2\x9C\x93", "{}:'/"}) {
        config.rig = good;
        EXPECT_TRUE(validate_rig(config)) << good;
    }
}

TEST(PoolLock, ComparesHostExactlyAndPortAsNumber) {
    struct Case {
        std::optional<std::string> host, port;
        bool passes;
    };
    const std::string host = VL_TEST_POOL_HOST;
    const std::string port = VL_TEST_POOL_PORT;
    const Case cases[] = {
        {std::nullopt, std::nullopt, true},
        {host, port, true},
        {std::nullopt, "+" + port, true},
        {std::nullopt, "000" + port, true},
        {std::nullopt, "abc", false},
        {std::nullopt, "1", false},
        {host + ".", std::nullopt, false},
        {"", std::nullopt, false},
        {host, "abc", false},
    };
    for (const auto& c : cases) {
        MinerConfig config;
        config.host = c.host;
        config.port = c.port;
        EXPECT_EQ(check_pool_lock(config), c.passes)
            << c.host.value_or("-") << ":" << c.port.value_or("-");
        EXPECT_EQ(config.pool_host, host);
        EXPECT_EQ(std::to_string(config.pool_port), port);
    }
}

TEST(WorkerNames, FormedFromWalletRigAndDevFeeWallet) {
    MinerConfig config;
    config.wallet = "ab";
    config.rig = "rig1";
    form_worker_names(config);
    EXPECT_EQ(config.worker, "ab.rig1");
    EXPECT_EQ(config.devfee_worker, std::string(VL_TEST_DEVFEE_WALLET) + ".devfee");
}

}  // namespace
}  // namespace vl
