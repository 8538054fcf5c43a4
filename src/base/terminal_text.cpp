#include "base/terminal_text.h"

#include <cstdint>
#include <cstdio>
#include <optional>

#include "base/utf8.h"

namespace vl {
namespace {

bool is_c0_or_del(unsigned char byte) {
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// The invisible characters that reorder or hide text on a terminal (see the header).
bool is_format_character(std::uint32_t code) {
    return code == 0x061C || (code >= 0x200B && code <= 0x200F) ||
           (code >= 0x2028 && code <= 0x202E) || (code >= 0x2060 && code <= 0x206F) ||
           code == 0xFEFF;
}

// A character that a terminal must not get raw, and how many bytes it takes.
struct Unsafe {
    std::uint32_t code;
    std::size_t length;
};

// The character at text[i], when a terminal must not get it raw; text is valid UTF-8. Every
// character looked for is one byte (C0, DEL), two (C1, U+061C) or three long (the rest).
std::optional<Unsafe> unsafe_at(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        if (is_c0_or_del(lead)) return Unsafe{lead, 1};
        return std::nullopt;
    }
    if ((lead & 0xE0) == 0xC0 && i + 1 < text.size()) {
        const std::uint32_t code = (std::uint32_t{lead} & 0x1F) << 6 | (byte(1) & 0x3F);
        if ((code >= 0x80 && code <= 0x9F) || is_format_character(code)) return Unsafe{code, 2};
        return std::nullopt;
    }
    if ((lead & 0xF0) == 0xE0 && i + 2 < text.size()) {
        const std::uint32_t code = (std::uint32_t{lead} & 0x0F) << 12 |
                                   (std::uint32_t{byte(1)} & 0x3F) << 6 | (byte(2) & 0x3F);
        if (is_format_character(code)) return Unsafe{code, 3};
    }
    return std::nullopt;
}

enum class EscapeStyle {
    console,  // C0 and DEL as \x1b, the others as \u009b
    json,     // DEL and the others as \u escapes; C0 left to the JSON writer
};

bool needs_escape(std::string_view text, EscapeStyle style) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::optional<Unsafe> unsafe = unsafe_at(text, i);
        if (!unsafe) continue;
        if (style == EscapeStyle::console || unsafe->code >= 0x20) return true;
    }
    return false;
}

void append_escape(std::string& out, const Unsafe& unsafe, EscapeStyle style) {
    char escape[8];
    if (style == EscapeStyle::console && unsafe.code < 0x80) {
        std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(unsafe.code));
    } else {
        std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(unsafe.code));
    }
    out += escape;
}

std::string escaped(std::string_view text, EscapeStyle style) {
    const bool valid = is_valid_utf8(text);
    if (valid && !needs_escape(text, style)) return std::string(text);
    const std::string utf8 = valid ? std::string(text) : replace_invalid_utf8(text);
    std::string out;
    out.reserve(utf8.size() + 16);
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<Unsafe> unsafe = unsafe_at(utf8, i);
        if (unsafe && (style == EscapeStyle::console || unsafe->code >= 0x20)) {
            append_escape(out, *unsafe, style);
            i += unsafe->length;
        } else {
            out.push_back(utf8[i]);
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string terminal_safe(std::string_view text) {
    return escaped(text, EscapeStyle::console);
}

std::string terminal_safe_json(std::string_view json) {
    return escaped(json, EscapeStyle::json);
}

std::string shown_field(std::string_view field) {
    if (field.size() <= SHOWN_FIELD_BYTES) return std::string(field);
    std::size_t end = SHOWN_FIELD_BYTES;
    while (end > 0 && (static_cast<unsigned char>(field[end]) & 0xC0) == 0x80) --end;
    return std::string(field.substr(0, end)) + "... (" + std::to_string(field.size()) + " bytes)";
}

}  // namespace vl
