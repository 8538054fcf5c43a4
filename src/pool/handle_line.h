#pragma once

#include <string_view>

#include "pool/session_shared.h"

namespace vl {

// One pool line that is not an awaited subscribe or authorize response: a notify replaces the
// job, a set_target retargets the present job, a line with a number "id" and no string
// "method" is a verdict on a submission. Anything else, and any malformed member, is ignored
// silently. Never fails, whatever the bytes.
void handle_line(SessionShared& shared, std::string_view line);

// Whether the line, lower-cased, contains "low" or "difficult" (keys and all).
bool mentions_low_difficulty(std::string_view line);

}  // namespace vl
