#include "base/terminal_text.h"

#include <algorithm>
#include <cstdio>

#include "base/utf8.h"

namespace vl {
namespace {

bool is_c0_or_del(unsigned char byte) {
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
}

// The second byte of a C1 control in UTF-8 (0xC2 0x80 to 0xC2 0x9F).
bool is_c1_second_byte(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F;
}

bool needs_escape(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (is_c0_or_del(byte)) return true;
        if (byte == 0xC2 && i + 1 < text.size() &&
            is_c1_second_byte(static_cast<unsigned char>(text[i + 1]))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string terminal_safe(std::string_view text) {
    const bool valid = is_valid_utf8(text);
    if (valid && !needs_escape(text)) return std::string(text);
    const std::string utf8 = valid ? std::string(text) : replace_invalid_utf8(text);
    std::string out;
    out.reserve(utf8.size() + 16);
    char escape[8];
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (is_c0_or_del(byte)) {
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else if (byte == 0xC2 && i + 1 < utf8.size() &&
                   is_c1_second_byte(static_cast<unsigned char>(utf8[i + 1]))) {
            std::snprintf(escape, sizeof escape, "\\u%04x",
                          static_cast<unsigned char>(utf8[i + 1]));
            out += escape;
            ++i;
        } else {
            out.push_back(utf8[i]);
        }
    }
    return out;
}

}  // namespace vl
