#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vl {

// Text that reaches a terminal and cannot control it, whatever a peer put in it: every C0
// control but tab (bytes 0x00-0x1F), DEL (0x7F), every C1 control (U+0080-U+009F) and the
// invisible format characters that reorder or hide what a terminal shows become visible
// escapes, "\x1b" for ESC, "\u009b" for CSI, "\u202e" for the right-to-left override, so no
// escape sequence can start and no text reads backwards. Those format characters are the
// Arabic letter mark U+061C; the zero-width characters and the left-to-right and
// right-to-left marks U+200B-U+200F; the line and paragraph separators U+2028 and U+2029;
// the bidirectional embeddings and overrides U+202A-U+202E; the word joiner, the invisible
// operators, the bidirectional isolates and the deprecated format characters U+2060-U+206F;
// and the byte order mark (zero-width no-break space) U+FEFF. Bytes that are not UTF-8 first
// become U+FFFD (a terminal in an 8-bit mode reads a lone 0x9B as CSI). Anything else comes
// back unchanged. Every road by which a peer's text can reach a terminal goes through here:
// the console's event lines, the /health body and the service manager's status line.
std::string terminal_safe(std::string_view text);

// The same for a JSON document (the /summary answer, which `curl` prints): DEL, the C1
// controls and the format characters above, which JSON writers pass through, are written as
// \u escapes, so that the document stays the same JSON, every string decoding to the text it
// held, while a terminal shows it harmlessly. The document's own C0 controls are left alone:
// a JSON writer has escaped those inside strings, and outside them they are white space.
std::string terminal_safe_json(std::string_view json);

// How much of a peer's field (a job id, a session id, an extranonce hint) an event line shows.
inline constexpr std::size_t SHOWN_FIELD_BYTES = 200;

// A peer's field as an event line shows it: whole up to SHOWN_FIELD_BYTES, else its first
// bytes up to that many (not cutting a character) followed by "... ({length} bytes)", so that a
// pool's megabyte of job id, repeated in every submission's line, costs the console a few
// hundred bytes. What goes to the pool is never cut.
std::string shown_field(std::string_view field);

}  // namespace vl
