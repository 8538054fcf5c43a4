#include "pool/fields.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vl {
namespace {

using Bytes = std::vector<std::uint8_t>;

struct RawCase {
    const char* line;
    const char* key;
    std::optional<std::string> expected;
};

TEST(RawValue, FindsTheFirstQuotedKeyAnywhere) {
    const RawCase cases[] = {
        {"{\"method\":\"notify\"}\n", "method", "\"notify\"}\n"},
        {"{\"method\":  \t\"notify\"}", "method", "\"notify\"}"},
        // The quoted word inside a value counts; the next colon is after "x".
        {"{\"id\":5,\"note\":\"error\",\"x\":1}\n", "error", "1}\n"},
        // Nested: found at any depth.
        {"{\"id\":1,\"result\":{\"extranonce_hint\":\"0x00ff\"}}", "extranonce_hint",
         "\"0x00ff\"}}"},
        // Whatever stands between the key and the colon is skipped unexamined.
        {"{\"id\" junk :7}", "id", "7}"},
        {"{\"id\":}", "id", "}"},
        {"{\"id\":", "id", ""},
        {"{\"id\"}", "id", std::nullopt},    // no colon after the key
        {"{\"ID\":1}", "id", std::nullopt},  // case-sensitive
        {"{id:1}", "id", std::nullopt},      // unquoted key
        {"", "id", std::nullopt},
        // Leading Unicode white space after the colon is removed (U+00A0, U+3000).
        {"{\"id\":\xC2\xA0\xE3\x80\x80 4}", "id", "4}"},
    };
    for (const RawCase& c : cases) {
        const auto got = raw_value(c.line, c.key);
        ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.line;
        if (got) {
            EXPECT_EQ(*got, *c.expected) << c.line;
        }
    }
}

TEST(StringField, TakesTheTextUpToTheNextQuote) {
    const RawCase cases[] = {
        {"{\"method\":\"notify\"}\n", "method", "notify"},
        {"{\"method\": \"notify\"}\n", "method", "notify"},
        // No escape processing: the backslash is kept and the next quote ends the value.
        {R"({"job_id":"a\"b"})", "job_id", "a\\"},
        {R"({"job_id":""})", "job_id", ""},
        {R"({"job_id":12})", "job_id", std::nullopt},
        {R"({"job_id":null})", "job_id", std::nullopt},
        {R"({"job_id":{"x":"y"}})", "job_id", std::nullopt},
        {R"({"job_id":"unterminated)", "job_id", std::nullopt},
        {R"({"job_id":)", "job_id", std::nullopt},
        {R"({"x":1})", "job_id", std::nullopt},
    };
    for (const RawCase& c : cases) {
        EXPECT_EQ(string_field(c.line, c.key), c.expected) << c.line;
    }
}

struct NumberCase {
    const char* line;
    const char* key;
    std::optional<std::uint64_t> expected;
};

TEST(NumberField, ReadsTheLeadingDigits) {
    const NumberCase cases[] = {
        // "id" does not occur inside the quoted key "job_id": the search goes on to "id".
        {R"({"job_id":"x","id":4})", "id", 4},
        {R"({"height": 812345})", "height", 812345},
        {R"({"height":"812345"})", "height", std::nullopt},
        {R"({"height":-1})", "height", std::nullopt},
        {R"({"height":null})", "height", std::nullopt},
        {R"({"height":true})", "height", std::nullopt},
        {R"({"height":18446744073709551615})", "height", 18446744073709551615u},
        {R"({"height":18446744073709551616})", "height", std::nullopt},
        {R"({"height":99999999999999999999999})", "height", std::nullopt},
        {R"({"height":000000000000000000000000042})", "height", 42},
        {R"({"height":2.5})", "height", 2},
        {R"({"height":12})", "height", 12},
        {R"({"height":)", "height", std::nullopt},
        {R"({"x":1})", "height", std::nullopt},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(number_field(c.line, c.key), c.expected) << c.line;
    }
}

TEST(ResultFlag, ReadsOnlyTheBeginningOfTheValue) {
    const struct {
        const char* line;
        std::optional<bool> expected;
    } cases[] = {
        {R"({"id":11,"result":true})", true},
        {R"({"id":11,"result":false,"error":"x"})", false},
        {R"({"id":11,"result":null})", std::nullopt},
        {R"({"result":tru)", std::nullopt},
        {R"({"result":trueish})", true},
        {R"({"result": falsehood})", false},
        {R"({"result":"true"})", std::nullopt},
        {R"({"result":{"session_id":"s"}})", std::nullopt},
        {R"({"result":1})", std::nullopt},
        {R"({"id":11})", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(result_flag(c.line), c.expected) << c.line;
}

struct HexCase {
    std::string value;  // the member's text between its quotes
    std::optional<Bytes> expected;
};

TEST(HexField, DecodesPairsAfterTrimmingAndPrefixes) {
    const HexCase cases[] = {
        {" 0x00ff ", Bytes{0x00, 0xff}},
        {"\t\xE2\x80\x82"
         "00FF\xE3\x80\x80",
         Bytes{0x00, 0xff}},  // Unicode white space
        {"0x0x1f", Bytes{0x1f}},
        {"0X00ff", std::nullopt},  // only the lower-case prefix is removed
        {"abc", std::nullopt},     // odd length
        {"0x", Bytes{}},
        {"", Bytes{}},
        {"0a0B", Bytes{0x0a, 0x0b}},
        {"0g", std::nullopt},
        {"00 ff", std::nullopt},  // white space inside
        {"\xC3\xA9"
         "00",
         std::nullopt},  // non-ASCII
        {"+0ff", std::nullopt},
    };
    for (const HexCase& c : cases) {
        const std::string line = "{\"share_target\":\"" + c.value + "\"}\n";
        EXPECT_EQ(hex_field(line, "share_target"), c.expected) << line;
    }
    EXPECT_EQ(hex_field(R"({"share_target":255})", "share_target"), std::nullopt);
    EXPECT_EQ(hex_field(R"({"other":"00"})", "share_target"), std::nullopt);
}

TEST(ParseHexU64, GivesZeroForAnythingThatIsNotANumber) {
    const struct {
        const char* text;
        std::uint64_t expected;
    } cases[] = {
        {"0x1f", 31},
        {"+ff", 255},
        {"0x+ff", 255},
        {"0x0x10", 16},
        {"ffffffffffffffff", 18446744073709551615u},
        {"FFFFFFFFFFFFFFFF", 18446744073709551615u},
        {"00000000000000000000ff", 255},
        {"10000000000000000", 0},  // 2^64: too large
        {"xyz", 0},
        {"", 0},
        {"0x", 0},
        {"+", 0},
        {"-", 0},
        {"-1", 0},
        {"++1", 0},
        {"0X1f", 0},
        {" 1f", 0},  // no trimming
        {"00ff", 255},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_hex_u64(c.text), c.expected) << c.text;
}

TEST(ToHex, TwoLowerCaseDigitsPerByte) {
    EXPECT_EQ(to_hex(Bytes{0x00, 0x0a, 0xff}), "000aff");
    EXPECT_EQ(to_hex(Bytes{}), "");
    std::string ab;
    for (int i = 0; i < 32; ++i) ab += "ab";
    EXPECT_EQ(to_hex(Bytes(32, 0xAB)), ab);
}

TEST(TrimWhiteSpace, RemovesEveryUnicodeWhiteSpaceCharacterAtBothEnds) {
    const char* white[] = {"\t",           "\n",           "\v",
                           "\f",           "\r",           " ",
                           "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80",
                           "\xE2\x80\x80", "\xE2\x80\x85", "\xE2\x80\x8A",
                           "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF",
                           "\xE2\x81\x9F", "\xE3\x80\x80"};
    for (const char* w : white) {
        const std::string text = std::string(w) + w + "a b" + w;
        EXPECT_EQ(trim_white_space(text), "a b") << text;
    }
    // Not White_Space: U+200B ZERO WIDTH SPACE, U+FEFF, U+180E.
    const char* not_white[] = {"\xE2\x80\x8B", "\xEF\xBB\xBF", "\xE1\xA0\x8E"};
    for (const char* w : not_white) {
        const std::string text = std::string(w) + "a" + w;
        EXPECT_EQ(trim_white_space(text), text);
    }
    EXPECT_EQ(trim_white_space(" \r\n"), "");
    EXPECT_EQ(trim_leading_white_space(" a "), "a ");
    EXPECT_EQ(trim_trailing_white_space(" a "), " a");
}

}  // namespace
}  // namespace vl
