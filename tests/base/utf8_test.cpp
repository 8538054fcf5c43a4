#include "base/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace vl {
namespace {

const std::string R = "\xEF\xBF\xBD";  // U+FFFD

// Bytes, whether they are strict UTF-8, and what they become with the ill-formed pieces
// replaced: one U+FFFD for each maximal piece that could not be completed.
struct Case {
    std::string bytes;
    bool valid;
    std::string replaced;
};

const Case CASES[] = {
    {"", true, ""},
    {"llvmpipe (LLVM 15.0.6, 256 bits)", true, "llvmpipe (LLVM 15.0.6, 256 bits)"},
    {"Radeon\xE2\x84\xA2 RX 6800", true, "Radeon\xE2\x84\xA2 RX 6800"},  // U+2122
    {"\xC3\xA9\xF0\x9F\x98\x80", true, "\xC3\xA9\xF0\x9F\x98\x80"},      // 2 and 4 bytes
    {"\xEF\xBF\xBD", true, "\xEF\xBF\xBD"},                              // U+FFFD itself
    {"bad \xFF\xFE utf-8", false, "bad " + R + R + " utf-8"},            // never a lead
    {"\x80", false, R},                                                  // lone continuation
    {"\xC3", false, R},                                                  // cut at the end
    {"\xC3(", false, R + "("},                                           // lead, no continuation
    {"\xE2\x82", false, R},                                              // cut: one piece
    {"\xE2\x82(", false, R + "("},
    {"\xF0\x9F\x98(", false, R + "("},           // three of four bytes
    {"\xC0\xAF", false, R + R},                  // overlong '/'
    {"\xE0\x80\xAF", false, R + R + R},          // overlong, 3 bytes
    {"\xED\xA0\x80", false, R + R + R},          // surrogate U+D800
    {"\xF4\x90\x80\x80", false, R + R + R + R},  // above U+10FFFF
    {"\xF5\x80", false, R + R},
    {std::string("a\0b", 3), true, std::string("a\0b", 3)},  // NUL is UTF-8
    {"GPU \xE9t\xE9", false, "GPU " + R + "t" + R},          // Latin-1
};

TEST(Utf8, StrictCheckAndReplacement) {
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid);
        const std::string replaced = replace_invalid_utf8(c.bytes);
        EXPECT_EQ(replaced, c.replaced);
        EXPECT_TRUE(is_valid_utf8(replaced));
    }
}

}  // namespace
}  // namespace vl
