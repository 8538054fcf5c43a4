#include "base/utf8.h"

#include <cstddef>
#include <cstdint>

namespace vl {
namespace {

// The length of the well-formed sequence at i, or 0 when it is ill-formed; then `piece` is the
// length of its maximal piece (at least 1).
std::size_t sequence_at(const std::uint8_t* p, std::size_t n, std::size_t i, std::size_t& piece) {
    const std::uint8_t b0 = p[i];
    piece = 1;
    if (b0 < 0x80) return 1;
    std::size_t len = 0;
    std::uint8_t lo = 0x80;  // allowed range of the second byte
    std::uint8_t hi = 0xBF;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        if (b0 == 0xE0) lo = 0xA0;  // overlong
        if (b0 == 0xED) hi = 0x9F;  // surrogates
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        if (b0 == 0xF0) lo = 0x90;  // overlong
        if (b0 == 0xF4) hi = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (i + 1 >= n || p[i + 1] < lo || p[i + 1] > hi) return 0;
    for (std::size_t k = 2; k < len; ++k) {
        piece = k;
        if (i + k >= n || (p[i + k] & 0xC0) != 0x80) return 0;
    }
    return len;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t piece = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = sequence_at(p, bytes.size(), i, piece);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string replace_invalid_utf8(std::string_view bytes) {
    const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::string out;
    out.reserve(bytes.size());
    std::size_t piece = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = sequence_at(p, bytes.size(), i, piece);
        if (len > 0) {
            out.append(bytes.substr(i, len));
            i += len;
        } else {
            out += "\xEF\xBF\xBD";  // U+FFFD
            i += piece;
        }
    }
    return out;
}

}  // namespace vl
