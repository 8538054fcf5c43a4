#pragma once

#include <string_view>

#include "model/miner_shared.h"

namespace vl {

// Writes text and then a single LF through the writer slot, holding the writer mutex from the
// first byte to the LF so that lines of different threads never interleave. False when there
// is no connection or any send fails; the connection stays in the slot either way.
bool send_line(MinerShared& shared, std::string_view text);

// The same on one connection only (a number from MinerShared::store_writer): false, and nothing
// sent, when the slot holds another connection.
bool send_line_on(MinerShared& shared, std::uint64_t connection, std::string_view text);

}  // namespace vl
