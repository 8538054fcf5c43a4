#include "base/terminal_text.h"

#include <gtest/gtest.h>

#include <string>

#include "base/console.h"

namespace vl {
namespace {

TEST(TerminalSafe, ControlCharactersBecomeVisibleEscapes) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        {"JOB j1 height=5", "JOB j1 height=5"},
        {"tab\tstays", "tab\tstays"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"},
        // Setting the title, clearing the screen, a forged line, the clipboard (OSC 52).
        {"E\x1b]0;PWNED\x07\x1b[2J", "E\\x1b]0;PWNED\\x07\\x1b[2J"},
        {"a\r[+    1.0s] forged\nb", "a\\x0d[+    1.0s] forged\\x0ab"},
        {"\x1b]52;c;d2FsbGV0\x1b\\", "\\x1b]52;c;d2FsbGV0\\x1b\\"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        // C1 controls as UTF-8 (CSI, OSC, ST), and the characters just outside them.
        {"\xc2\x9b"
         "2J \xc2\x9d"
         "0;x\xc2\x9c",
         "\\u009b2J \\u009d0;x\\u009c"},
        {"\xc2\x80\xc2\x9f\xc2\xa0\xc2\x7f", "\\u0080\\u009f\xc2\xa0\xef\xbf\xbd\\x7f"},
        // A lone C1 byte, which a terminal in an 8-bit mode reads as a control.
        {"\x9b"
         "2J",
         "\xef\xbf\xbd"
         "2J"},
    };
    for (const Case& c : cases) EXPECT_EQ(terminal_safe(c.text), c.want) << c.want;
}

// The characters that reorder or hide text, as a peer puts them in a job id or a verdict, and
// their neighbours, which stay.
TEST(TerminalSafe, FormatCharactersThatReorderOrHideTextBecomeEscapes) {
    struct Case {
        std::string text;
        std::string want;
    };
    const Case cases[] = {
        // A job id that reads backwards: the override, then the pop.
        {"job\xe2\x80\xae"
         "evil\xe2\x80\xac",
         "job\\u202eevil\\u202c"},
        {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xad", "\\u202a\\u202b\\u202d"},
        {"\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", "\\u2066\\u2067\\u2068\\u2069"},
        {"a\xe2\x80\x8b\xe2\x80\x8c\xe2\x80\x8d\xe2\x80\x8e\xe2\x80\x8fz",
         "a\\u200b\\u200c\\u200d\\u200e\\u200fz"},
        {"\xe2\x81\xa0\xe2\x81\xa4\xe2\x81\xaf", "\\u2060\\u2064\\u206f"},
        {"\xef\xbb\xbf"
         "bom",
         "\\ufeffbom"},
        {"line\xe2\x80\xa8"
         "para\xe2\x80\xa9",
         "line\\u2028para\\u2029"},
        {"\xd8\x9c", "\\u061c"},
        // Just outside: hair space U+200A, hyphen U+2010, U+2027, the narrow no-break space
        // U+202F, superscript zero U+2070, U+061B and U+061D, U+FEFE, U+FF01.
        {"\xe2\x80\x8a\xe2\x80\x90\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xb0",
         "\xe2\x80\x8a\xe2\x80\x90\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xb0"},
        {"\xd8\x9b\xd8\x9d\xef\xbb\xbe\xef\xbc\x81", "\xd8\x9b\xd8\x9d\xef\xbb\xbe\xef\xbc\x81"},
        // Beside C0 and C1 controls and an emoji (four bytes).
        {"\x1b\xe2\x80\xae\xc2\x85\xf0\x9f\x98\x80", "\\x1b\\u202e\\u0085\xf0\x9f\x98\x80"},
    };
    for (const Case& c : cases) EXPECT_EQ(terminal_safe(c.text), c.want) << c.want;
}

// JSON keeps its C0 escapes and its structure; DEL, C1 and format characters in its strings
// become \u escapes, which decode to the same text.
TEST(TerminalSafeJson, StringsKeepTheirTextAndLoseWhatATerminalMustNotGet) {
    struct Case {
        std::string json;
        std::string want;
    };
    const Case cases[] = {
        {R"({"id":"j1","n":[1,2]})", R"({"id":"j1","n":[1,2]})"},
        {R"({"e":"a\u001b[2J\n\t\"q\\"})", R"({"e":"a\u001b[2J\n\t\"q\\"})"},
        {"{\"e\":\"del\x7f csi\xc2\x9b nel\xc2\x85 rlo\xe2\x80\xae\"}",
         R"({"e":"del\u007f csi\u009b nel\u0085 rlo\u202e"})"},
        {"{\"e\":\"caf\xc3\xa9 \xe2\x82\xac\"}", "{\"e\":\"caf\xc3\xa9 \xe2\x82\xac\"}"},
        // Outside strings there is only white space, which stays.
        {"{\"a\": 1,\n \"b\": 2}", "{\"a\": 1,\n \"b\": 2}"},
    };
    for (const Case& c : cases) EXPECT_EQ(terminal_safe_json(c.json), c.want) << c.want;
}

TEST(ShownField, WholeUpTo200BytesElseTheFirstOnesAndTheLength) {
    struct Case {
        std::string field;
        std::string want;
    };
    const std::string euro = "\xe2\x82\xac";  // three bytes
    const Case cases[] = {
        {"", ""},
        {"j1", "j1"},
        {std::string(200, 'a'), std::string(200, 'a')},
        {std::string(201, 'a'), std::string(200, 'a') + "... (201 bytes)"},
        {std::string(1 << 20, 'b'), std::string(200, 'b') + "... (1048576 bytes)"},
        // Not a character cut: the euro sign that would straddle byte 200 is left out whole.
        {std::string(199, 'c') + euro + "d", std::string(199, 'c') + "... (203 bytes)"},
        {std::string(196, 'c') + euro + "d", std::string(196, 'c') + euro + "d"},
        {std::string(197, 'c') + euro + "dd", std::string(197, 'c') + euro + "... (202 bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(shown_field(c.field), c.want) << c.field.size();
}

TEST(TerminalSafe, EveryEventLineIsMadeSafe) {
    EXPECT_EQ(format_event_line(1.0, "JOB E\x1b[2J"), "[+    1.0s] JOB E\\x1b[2J\n");
    EXPECT_EQ(format_event_line(1.0,
                                "JOB \xe2\x80\xae"
                                "boj"),
              "[+    1.0s] JOB \\u202eboj\n");
}

}  // namespace
}  // namespace vl
