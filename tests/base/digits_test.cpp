#include "base/digits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace vl {
namespace {

TEST(Digits, DecimalValues) {
    constexpr std::uint64_t ANY = UINT64_MAX;
    struct Case {
        std::string_view text;
        std::uint64_t max;
        std::optional<std::uint64_t> value;
    };
    const Case cases[] = {
        {"0", ANY, 0},
        {"007", ANY, 7},
        {"65535", 65535, 65535},
        {"65536", 65535, std::nullopt},
        {"18446744073709551615", ANY, UINT64_MAX},
        {"18446744073709551616", ANY, std::nullopt},
        {"99999999999999999999999", ANY, std::nullopt},
        {"", ANY, std::nullopt},
        {"+1", ANY, std::nullopt},
        {"-1", ANY, std::nullopt},
        {"-0", ANY, std::nullopt},
        {" 1", ANY, std::nullopt},
        {"1 ", ANY, std::nullopt},
        {"1x", ANY, std::nullopt},
        {"0x10", ANY, std::nullopt},
        {"\xd9\xa1", ANY, std::nullopt},  // ARABIC-INDIC DIGIT ONE is no ASCII digit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimal_value(c.text, c.max), c.value) << '"' << c.text << "\" max " << c.max;
    }
}

TEST(Digits, LeadingDecimalDigits) {
    EXPECT_EQ(leading_decimal_digits(""), 0u);
    EXPECT_EQ(leading_decimal_digits("x1"), 0u);
    EXPECT_EQ(leading_decimal_digits("12,"), 2u);
    EXPECT_EQ(leading_decimal_digits("12345"), 5u);
}

TEST(Digits, HexDigits) {
    const std::string_view digits = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        const char lower = digits[static_cast<std::size_t>(i)];
        const char upper = lower >= 'a' ? static_cast<char>(lower - 'a' + 'A') : lower;
        EXPECT_EQ(hex_digit_value(lower), i) << lower;
        EXPECT_EQ(hex_digit_value(upper), i) << upper;
        EXPECT_TRUE(is_hex_digit(lower) && is_hex_digit(upper)) << lower;
    }
    for (const char c : std::string_view("gG/:@`x \0\xff", 11)) {
        EXPECT_EQ(hex_digit_value(c), -1) << static_cast<int>(c);
        EXPECT_FALSE(is_hex_digit(c)) << static_cast<int>(c);
    }
}

}  // namespace
}  // namespace vl
