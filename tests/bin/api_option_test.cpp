#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bin/vl-gpu-miner/command_line.h"

namespace vl {
namespace {

TEST(ApiOption, AddressForms) {
    struct Case {
        const char* text;
        const char* host;  // nullptr: an error
        std::uint16_t port;
    };
    const Case cases[] = {
        {"4068", "127.0.0.1", 4068},
        {"1", "127.0.0.1", 1},
        {"65535", "127.0.0.1", 65535},
        {"0.0.0.0:4068", "0.0.0.0", 4068},
        {"192.168.10.254:80", "192.168.10.254", 80},
        {"[::1]:4068", "::1", 4068},
        {"[::]:9100", "::", 9100},
        {"[fe80::1:2]:9100", "fe80::1:2", 9100},
        {"[::ffff:10.0.0.1]:9100", "::ffff:10.0.0.1", 9100},
        {"", nullptr, 0},
        {"0", nullptr, 0},
        {"65536", nullptr, 0},
        {"+4068", nullptr, 0},
        {"-1", nullptr, 0},
        {"40 68", nullptr, 0},
        {"000004068", nullptr, 0},
        {"localhost:4068", nullptr, 0},
        {":4068", nullptr, 0},
        {"127.0.0.1:", nullptr, 0},
        {"127.0.0.1", nullptr, 0},
        {"127.0.0.256:4068", nullptr, 0},
        {"127.0.0:4068", nullptr, 0},
        {"127.0.0.1.5:4068", nullptr, 0},
        {"127.00.0.1:4068", nullptr, 0},
        {"::1:4068", nullptr, 0},
        {"[::1]4068", nullptr, 0},
        {"[::1]:", nullptr, 0},
        {"[::1:4068", nullptr, 0},
        {"[]:4068", nullptr, 0},
        {"[g::1]:4068", nullptr, 0},
        {"[127.0.0.1]:4068", nullptr, 0},
        // IPv6 groups that do not add up are malformed too, not an address to fail to bind.
        {"[1::2::3]:80", nullptr, 0},
        {"[1:2:3:4:5:6:7]:80", nullptr, 0},
        {"[1:2:3:4:5:6:7:8:9]:80", nullptr, 0},
        {"[12345::1]:80", nullptr, 0},
        {"[:::]:80", nullptr, 0},
        {"[::1.2.3]:80", nullptr, 0},
        {"[fe80::1%eth0]:80", nullptr, 0},
        {"[1:2:3:4:5:6:7:8]:80", "1:2:3:4:5:6:7:8", 80},
        {"[1:2:3:4:5:6:7::]:80", "1:2:3:4:5:6:7::", 80},
        {"[2001:DB8::1]:9100", "2001:DB8::1", 9100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = parse_api_address(c.text);
        if (c.host == nullptr) {
            ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
            EXPECT_FALSE(std::get<std::string>(parsed).empty());
        } else {
            ASSERT_TRUE(std::holds_alternative<ApiAddress>(parsed))
                << std::get<std::string>(parsed);
            EXPECT_EQ(std::get<ApiAddress>(parsed), (ApiAddress{c.host, c.port}));
        }
    }
    EXPECT_EQ(format_api_address({"127.0.0.1", 4068}), "127.0.0.1:4068");
    EXPECT_EQ(format_api_address({"::1", 4068}), "[::1]:4068");
}

std::variant<MinerConfig, CommandLineExit> parse(std::vector<std::string_view> args) {
    args.insert(args.begin(), "vl-gpu-miner");
    return parse_command_line(args);
}

TEST(ApiOption, OnTheCommandLine) {
    const auto none = parse({"--wallet", "x"});
    ASSERT_TRUE(std::holds_alternative<MinerConfig>(none));
    EXPECT_FALSE(std::get<MinerConfig>(none).api);  // without --api nothing listens

    const auto later = parse({"--api", "4068", "--wallet", "x", "--api", "[::1]:9"});
    ASSERT_TRUE(std::holds_alternative<MinerConfig>(later));
    EXPECT_EQ(std::get<MinerConfig>(later).api, (ApiAddress{"::1", 9}));

    const auto bad = parse({"--wallet", "x", "--api", "99999"});
    ASSERT_TRUE(std::holds_alternative<CommandLineExit>(bad));
    EXPECT_EQ(std::get<CommandLineExit>(bad).kind, CommandLineExit::Kind::bad_value);
    EXPECT_EQ(std::get<CommandLineExit>(bad).argument,
              "--api 99999: \"99999\" is not a port number (1 to 65535); the value is "
              "[ADDRESS:]PORT");

    const auto groups = parse({"--wallet", "x", "--api", "[1::2::3]:80"});
    ASSERT_TRUE(std::holds_alternative<CommandLineExit>(groups));
    EXPECT_EQ(std::get<CommandLineExit>(groups).kind, CommandLineExit::Kind::bad_value);
    EXPECT_EQ(std::get<CommandLineExit>(groups).argument,
              "--api [1::2::3]:80: \"1::2::3\" is not an IPv6 address; the value is "
              "[ADDRESS:]PORT");

    const auto last = parse({"--wallet", "x", "--api"});
    ASSERT_TRUE(std::holds_alternative<CommandLineExit>(last));
    EXPECT_EQ(std::get<CommandLineExit>(last).argument, "--api needs a value: [ADDRESS:]PORT");

    // --version still wins over everything.
    const auto version = parse({"--api", "nonsense", "--version"});
    ASSERT_TRUE(std::holds_alternative<CommandLineExit>(version));
    EXPECT_EQ(std::get<CommandLineExit>(version).kind, CommandLineExit::Kind::version);
}

TEST(ApiOption, HostNames) {
    const auto none = parse({"--wallet", "x", "--api", "0.0.0.0:4068"});
    ASSERT_TRUE(std::holds_alternative<MinerConfig>(none));
    EXPECT_FALSE(std::get<MinerConfig>(none).api_hosts);  // the machine's host name, later

    const auto later = parse({"--api-hosts", "a", "--wallet", "x", "--api-hosts", "rig-1.lan,Mon"});
    ASSERT_TRUE(std::holds_alternative<MinerConfig>(later));
    EXPECT_EQ(std::get<MinerConfig>(later).api_hosts,
              (std::vector<std::string>{"rig-1.lan", "Mon"}));

    struct Case {
        const char* value;
        const char* error;
    };
    const Case bad[] = {
        {"", R"(--api-hosts : "" is not a host name; the value is NAME[,NAME...])"},
        {"a,,b", R"(--api-hosts a,,b: "" is not a host name; the value is NAME[,NAME...])"},
        {"a,", R"(--api-hosts a,: "" is not a host name; the value is NAME[,NAME...])"},
        {"rig 1", R"(--api-hosts rig 1: "rig 1" is not a host name; the value is NAME[,NAME...])"},
        {"[::1]", R"(--api-hosts [::1]: "[::1]" is not a host name; the value is NAME[,NAME...])"},
        {"rig:80",
         R"(--api-hosts rig:80: "rig:80" is not a host name; the value is NAME[,NAME...])"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.value);
        const auto parsed = parse({"--wallet", "x", "--api-hosts", c.value});
        ASSERT_TRUE(std::holds_alternative<CommandLineExit>(parsed));
        EXPECT_EQ(std::get<CommandLineExit>(parsed).kind, CommandLineExit::Kind::bad_value);
        EXPECT_EQ(std::get<CommandLineExit>(parsed).argument, c.error);
    }
    const auto last = parse({"--wallet", "x", "--api-hosts"});
    ASSERT_TRUE(std::holds_alternative<CommandLineExit>(last));
    EXPECT_EQ(std::get<CommandLineExit>(last).argument,
              "--api-hosts needs a value: NAME[,NAME...]");
}

}  // namespace
}  // namespace vl
