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

TEST(TerminalSafe, EveryEventLineIsMadeSafe) {
    EXPECT_EQ(format_event_line(1.0, "JOB E\x1b[2J"), "[+    1.0s] JOB E\\x1b[2J\n");
}

}  // namespace
}  // namespace vl
