#include "base/ip_address_text.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include <random>
#include <string>

namespace vl {
namespace {

// The system's own reading of the text, which the checks must agree with (glibc's inet_pton
// takes no zone and no leading zeros in an IPv4 part either).
bool system_reads_ipv6(const std::string& text) {
    in6_addr address{};
    return ::inet_pton(AF_INET6, text.c_str(), &address) == 1;
}
bool system_reads_ipv4(const std::string& text) {
    in_addr address{};
    return ::inet_pton(AF_INET, text.c_str(), &address) == 1;
}

TEST(IpAddressText, Ipv6Forms) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"::", true},
        {"::1", true},
        {"1::", true},
        {"fe80::1:2", true},
        {"2001:db8::8a2e:370:7334", true},
        {"ABCD:ef01::0000", true},
        {"1:2:3:4:5:6:7:8", true},
        {"1:2:3:4:5:6:7::", true},
        {"::2:3:4:5:6:7:8", true},
        {"1::8", true},
        {"::ffff:10.0.0.1", true},
        {"::10.0.0.1", true},
        {"1:2:3:4:5:6:10.0.0.1", true},
        {"1::6:10.0.0.1", true},
        {"1::2::3", false},  // two "::"
        {"::1::", false},
        {":::", false},
        {"1:::2", false},
        {":1::", false},
        {"1::2:", false},
        {":1:2:3:4:5:6:7", false},
        {"1:2:3:4:5:6:7", false},      // seven groups, no "::"
        {"1:2:3:4:5:6:7:8:9", false},  // nine
        {"1:2:3:4:5:6:7:8::", false},  // eight and "::"
        {"1:2:3:4:5:6:7:10.0.0.1", false},
        {"12345::", false},
        {"g::1", false},
        {"::1.2.3", false},
        {"::1.2.3.4.5", false},
        {"::1.2.3.04", false},
        {"::256.1.1.1", false},
        {"1.2.3.4::", false},
        {"::1.2.3.4:5", false},
        {"fe80::1%eth0", false},
        {"[::1]", false},
        {"", false},
        {":", false},
        {"1", false},
        {"127.0.0.1", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(is_ipv6_address(c.text), c.valid);
        EXPECT_EQ(system_reads_ipv6(c.text), c.valid);  // the table itself is right
    }
}

TEST(IpAddressText, Ipv4Forms) {
    for (const char* text : {"0.0.0.0", "127.0.0.1", "192.168.10.254", "255.255.255.255"}) {
        EXPECT_TRUE(is_ipv4_address(text)) << text;
    }
    for (const char* text : {"", "1.2.3", "1.2.3.4.5", "256.0.0.1", "127.00.0.1", "+1.2.3.4",
                             "1.2.3.4 ", "1..2.3", "a.b.c.d", "1.2.3.1000"}) {
        EXPECT_FALSE(is_ipv4_address(text)) << text;
        EXPECT_FALSE(system_reads_ipv4(text)) << text;
    }
}

// Texts made of the pieces addresses are made of, valid and not, each judged as the system
// judges it.
TEST(IpAddressText, AgreesWithTheSystemOnPiecesPutTogether) {
    const char* const pieces[] = {"0",  "1",       "ff",  "FFFF", "12345", "0000", ":",
                                  "::", ":::",     ".",   "10",   "255",   "256",  "01",
                                  "g",  "1.2.3.4", "0.0", "::ff", "a:b",   "%",    ""};
    std::mt19937 random(24);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(1, 12);
    int valid = 0;
    for (int round = 0; round < 200'000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) text += pieces[pick(random)];
        const bool system = system_reads_ipv6(text);
        ASSERT_EQ(is_ipv6_address(text), system) << text;
        ASSERT_EQ(is_ipv4_address(text), system_reads_ipv4(text)) << text;
        valid += system ? 1 : 0;
    }
    EXPECT_GT(valid, 1000);  // the pieces make enough real addresses to compare
}

}  // namespace
}  // namespace vl
