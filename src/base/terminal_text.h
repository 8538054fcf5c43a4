#pragma once

#include <string>
#include <string_view>

namespace vl {

// Text that reaches a terminal and cannot control it, whatever a peer put in it: every C0
// control but tab (bytes 0x00-0x1F), DEL (0x7F) and every C1 control (U+0080-U+009F) becomes a
// visible escape, "\x1b" for ESC and "\u009b" for CSI, so no escape sequence can start. Bytes
// that are not UTF-8 first become U+FFFD (a terminal in an 8-bit mode reads a lone 0x9B as
// CSI). Anything else comes back unchanged.
std::string terminal_safe(std::string_view text);

}  // namespace vl
