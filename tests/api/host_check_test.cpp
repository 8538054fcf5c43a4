#include "api/host_check.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vl {
namespace {

TEST(HostCheck, AnswersOnlyItsOwnNames) {
    struct Case {
        const char* listening;
        const char* host;  // nullptr: no Host header
        bool allowed;
    };
    const Case cases[] = {
        // Loopback: loopback's names, with or without a port, and the address listened on.
        {"127.0.0.1", "127.0.0.1", true},
        {"127.0.0.1", "127.0.0.1:4068", true},
        {"127.0.0.1", "localhost", true},
        {"127.0.0.1", "LocalHost:8080", true},
        {"127.0.0.1", "[::1]:4068", true},
        {"127.0.0.1", nullptr, true},
        {"127.0.0.5", "127.0.0.5:4068", true},
        {"127.0.0.5", "127.0.0.1", true},
        {"::1", "[::1]", true},
        {"::1", "[0:0::1]:4068", true},
        {"127.0.0.1", "attacker.example", false},
        {"127.0.0.1", "attacker.example:4068", false},
        {"127.0.0.1", "localhost.attacker.example", false},
        {"127.0.0.1", "127.0.0.2", false},
        {"127.0.0.1", "10.0.0.1:4068", false},
        {"127.0.0.1", "rig", false},  // the host name only where others reach the endpoint
        {"127.0.0.1", "", false},
        {"127.0.0.1", "127.0.0.1:x", false},
        {"127.0.0.1", "127.0.0.1:4068:1", false},
        {"127.0.0.1", "[127.0.0.1]", false},
        {"127.0.0.1", "::1", false},
        {"127.0.0.1", "[::1", false},
        {"127.0.0.1", "localhost@attacker.example", false},
        // Another address: that address and the names given.
        {"192.168.1.5", "192.168.1.5:4068", true},
        {"192.168.1.5", "rig", true},
        {"192.168.1.5", "RIG:4068", true},
        {"192.168.1.5", "192.168.1.6", false},
        {"192.168.1.5", "localhost", false},
        {"192.168.1.5", "attacker.example", false},
        {"fe80::1", "[fe80::1]:4068", true},
        {"fe80::1", "[fe80::2]:4068", false},
        // Every address: any numeric one, localhost and the names given.
        {"0.0.0.0", "192.168.1.5:4068", true},
        {"0.0.0.0", "[fe80::1]:4068", true},
        {"0.0.0.0", "localhost:4068", true},
        {"0.0.0.0", "rig", true},
        {"0.0.0.0", "attacker.example", false},
        {"::", "10.1.2.3", true},
        {"::", "rig.attacker.example", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.listening) + " / " + (c.host ? c.host : "(none)"));
        const bool loopback = is_loopback_address(c.listening);
        const HostPolicy policy{
            c.listening, loopback ? std::vector<std::string>{} : std::vector<std::string>{"rig"}};
        EXPECT_EQ(
            host_allowed(policy, c.host ? std::optional<std::string_view>(c.host) : std::nullopt),
            c.allowed);
    }
}

TEST(HostCheck, LoopbackAddresses) {
    for (const char* yes : {"127.0.0.1", "127.255.0.9", "::1", "::ffff:127.0.0.1"}) {
        EXPECT_TRUE(is_loopback_address(yes)) << yes;
    }
    for (const char* no : {"0.0.0.0", "::", "128.0.0.1", "10.0.0.1", "::2", "localhost", ""}) {
        EXPECT_FALSE(is_loopback_address(no)) << no;
    }
}

}  // namespace
}  // namespace vl
