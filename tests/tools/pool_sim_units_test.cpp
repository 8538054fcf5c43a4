// The simulator's own pieces, without sockets: its JSON reader and its target arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "pool_sim/json.h"
#include "pool_sim/vardiff.h"
#include "pool_sim/work.h"

namespace vl::sim {
namespace {

// Names each generated test after its case.
struct CaseName {
    template <class T>
    std::string operator()(const testing::TestParamInfo<T>& p) const {
        return p.param.name;
    }
};

struct JsonCase {
    const char* name;
    std::string text;
    bool valid;
};

void PrintTo(const JsonCase& c, std::ostream* os) {
    *os << c.name;
}

class PoolSimJsonAcceptance : public testing::TestWithParam<JsonCase> {};

TEST_P(PoolSimJsonAcceptance, AcceptsExactlyValidJson) {
    EXPECT_EQ(parse_json(GetParam().text).has_value(), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PoolSimJsonAcceptance,
    testing::Values(
        JsonCase{
            "submit_line",
            R"({"id":10,"method":"submit","params":{"worker":"a.b","job_id":"j1","nonce":"00"}})",
            true},
        JsonCase{"spaces_and_crlf", " { \"a\" : [ 1 , -2.5e3 , true , null ] }\r\n", true},
        JsonCase{"escapes", R"({"a":"\"\\\/\b\f\n\r\t\u00e9\ud83d\ude00"})", true},
        JsonCase{"utf8_in_string", "{\"a\":\"caf\xc3\xa9 \xe2\x98\x83 \xf0\x9f\x98\x80\"}", true},
        JsonCase{"empty", "", false}, JsonCase{"unterminated_object", R"({"a":1)", false},
        JsonCase{"trailing_comma", R"({"a":1,})", false},
        JsonCase{"trailing_text", R"({"a":1} x)", false},
        JsonCase{"two_documents", R"({}{})", false}, JsonCase{"single_quotes", "{'a':1}", false},
        JsonCase{"leading_zero", R"({"a":01})", false}, JsonCase{"bare_minus", R"({"a":-})", false},
        JsonCase{"fraction_without_digits", R"({"a":1.})", false},
        JsonCase{"control_char_in_string", "{\"a\":\"x\ty\"}", false},
        JsonCase{"unknown_escape", R"({"a":"\x"})", false},
        JsonCase{"lone_high_surrogate", R"({"a":"\ud83d"})", false},
        JsonCase{"lone_low_surrogate", R"({"a":"\ude00"})", false},
        JsonCase{"invalid_utf8_byte", "{\"a\":\"\xff\"}", false},
        JsonCase{"overlong_utf8", "{\"a\":\"\xc0\xaf\"}", false},
        JsonCase{"utf8_surrogate", "{\"a\":\"\xed\xa0\x80\"}", false},
        JsonCase{"truncated_utf8", "{\"a\":\"\xe2\x98\"}", false},
        JsonCase{"truncated_true", R"({"a":tru})", false},
        JsonCase{"deep_but_allowed", std::string(60, '[') + std::string(60, ']'), true},
        JsonCase{"too_deep", std::string(100000, '[') + std::string(100000, ']'), false}),
    CaseName());

TEST(PoolSimJson, ReadsMembersAndDecodesStrings) {
    const auto v = parse_json(R"({"id":10,"id2":"x","s":"a\"b\u00e9","big":18446744073709551616})");
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(v->find("id")->as_u64(), 10u);
    EXPECT_EQ(v->string_member("s"), "a\"b\xc3\xa9");
    EXPECT_FALSE(v->string_member("id").has_value());  // a number, not a string
    EXPECT_FALSE(v->find("big")->as_u64().has_value());
    EXPECT_EQ(v->find("missing"), nullptr);
}

TEST(PoolSimJson, QuoteEscapesWhatJsonRequires) {
    EXPECT_EQ(json_quote("a\"b\\c\n"), R"("a\"b\\c\u000a")");
    const auto back = parse_json(json_quote("x\"\x01y"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->text, "x\"\x01y");
}

TEST(PoolSimTargets, ZeroBitsGiveLeadingZerosThenOnes) {
    struct Case {
        unsigned bits;
        std::string hex_start;
    };
    for (const Case& c : {Case{0, "ffff"}, Case{1, "7fff"}, Case{8, "00ff"}, Case{19, "00001fff"},
                          Case{20, "00000fff"}}) {
        const Target t = target_with_zero_bits(c.bits);
        EXPECT_EQ(encode_hex(t).substr(0, c.hex_start.size()), c.hex_start) << c.bits;
        EXPECT_EQ(encode_hex(t).find_first_not_of("f", c.hex_start.size()), std::string::npos);
        EXPECT_EQ(leading_zero_bits(t), c.bits);
    }
    EXPECT_EQ(encode_hex(target_with_zero_bits(256)), std::string(64, '0'));
}

TEST(PoolSimTargets, ExpectedHashesIsTwoToTheZeroBits) {
    for (const unsigned bits : {0u, 1u, 16u, 32u, 200u}) {
        const double expected = std::ldexp(1.0, static_cast<int>(bits));
        EXPECT_NEAR(expected_hashes(target_with_zero_bits(bits)) / expected, 1.0, 1e-9) << bits;
    }
    EXPECT_NEAR(expected_hashes(target_with_zero_bits(256)) / std::ldexp(1.0, 256), 1.0, 1e-9);
}

TEST(PoolSimTargets, NonceIsExactlySixteenHexDigits) {
    EXPECT_TRUE(decode_nonce("0100000000000000").has_value());
    EXPECT_EQ((*decode_nonce("0500000000010000"))[0], 5);
    EXPECT_EQ((*decode_nonce("0500000000010000"))[5], 1);
    EXPECT_TRUE(decode_nonce("ABCDEFabcdef0123").has_value());
    for (const char* bad : {"", "010000000000000", "01000000000000000", "0x00000000000000",
                            "g000000000000000", " 100000000000000"}) {
        EXPECT_FALSE(decode_nonce(bad).has_value()) << bad;
    }
}

// Vardiff's choice of the next target from what a connection did in its window.
TEST(PoolSimVardiff, AimsAtTheSharesASecondInWholeZeroBits) {
    const struct {
        const char* what;
        unsigned current;
        VardiffWindow window;
        double aim;
        std::optional<unsigned> next;
    } cases[] = {
        // 145 shares a second at 18 bits (38 MH/s): 2^24.6 hashes a share for 1.5 a second.
        {"a fast rig at an easy start", 18, {290 * 262144.0, 290, 2.0}, 1.5, 25},
        // The same rig on a target of 25 bits, a share every 0.9 s: near enough.
        {"close to the aim", 25, {11 * 33554432.0, 11, 10.0}, 1.5, std::nullopt},
        // Within the slack either way (2^24.5 and 2^25.5 hashes a share wanted).
        {"half a bit easier",
         25,
         {15 * std::ldexp(1.0, 25) / std::sqrt(2.0), 15, 10.0},
         1.5,
         std::nullopt},
        {"two shares a second too many", 25, {60 * 33554432.0, 60, 10.0}, 1.5, 27},
        // A share in 30 s: far too hard; nothing at all: one bit easier each look.
        {"a slow card", 30, {std::ldexp(1.0, 30), 1, 30.0}, 1.5, 25},
        {"nothing found", 30, {0, 0, 10.0}, 1.5, 29},
        {"nothing found at the easiest", 1, {0, 0, 10.0}, 1.5, std::nullopt},
        // A rate that would want fewer bits than there are: the easiest.
        {"a crawl", 3, {10 * 8.0, 10, 100.0}, 1.5, 1},
        {"no time", 18, {262144.0, 1, 0.0}, 1.5, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vardiff_zero_bits(c.current, c.window, c.aim), c.next) << c.what;
    }
}

TEST(PoolSimWindows, HintGivesTheBaseAsTheMinerReadsIt) {
    const struct {
        const char* hint;
        std::uint64_t base;
    } cases[] = {
        {"0x0100", 0x100},
        {"00ff", 0xFF},
        {"0x0x10", 0x10},
        {"+0x1", 0},  // the sign comes after the prefix
        {"0x+1A", 0x1A},
        {"ffffffffffffffff", 0xFFFF'FFFF'FFFF'FFFFull},
        {"10000000000000000", 0},  // beyond 64 bits
        {"0xfg", 0},
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(base_nonce_of_hint(c.hint), c.base) << c.hint;
}

TEST(PoolSimWindows, EachCardOwnsTwoToTheFortyNoncesAboveTheBase) {
    constexpr std::uint64_t WINDOW = std::uint64_t{1} << 40;
    const std::uint64_t base = 0x100;
    EXPECT_EQ(nonce_window(base, base), 0u);
    EXPECT_EQ(nonce_window(base + WINDOW - 1, base), 0u);
    EXPECT_EQ(nonce_window(base + WINDOW, base), 1u);
    EXPECT_EQ(nonce_window(base + 5 * WINDOW + 77, base), 5u);
    // Below the base the distance wraps: the last window of the 64-bit space.
    EXPECT_EQ(nonce_window(base - 1, base), (std::uint64_t{1} << 24) - 1);
    // A base near the top wraps into window 0 and 1 as the cards go past 2^64.
    const std::uint64_t high = 0xFFFF'FFFF'FFFF'FF00ull;
    EXPECT_EQ(nonce_window(high + 0x200, high), 0u);
    EXPECT_EQ(nonce_window(high + WINDOW, high), 1u);
}

}  // namespace
}  // namespace vl::sim
