#pragma once

#include <string>
#include <string_view>

namespace vl {
// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view bytes);

// The bytes as strict UTF-8: each maximal piece of an ill-formed sequence (a lead byte and the
// continuation bytes that could still have completed it, or one byte that cannot start a
// sequence) becomes one U+FFFD, as the JSON writer of /summary does. Valid text comes back
// unchanged.
std::string replace_invalid_utf8(std::string_view bytes);
}  // namespace vl
