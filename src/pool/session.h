#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/file_descriptor.h"
#include "pool/line_reader.h"
#include "pool/session_shared.h"

namespace vl {

inline constexpr int RECEIVE_TIMEOUT_SECONDS = 300;

// One pool session, from the connection attempt to its loss: connect, install the connection
// as the link's writer, empty the job, subscribe, authorize, then hand every line to
// handle_line. Blocks for the life of the connection and always returns why it ended. With a
// pool timeout (--pool-timeout, pool_timeout.h) it also ends once a request has had no answer,
// nothing has come, or a line has waited to be sent, for that long, and returns which.
std::string run_session(SessionShared& shared, std::string_view host, std::uint16_t port,
                        std::string_view agent,
                        std::optional<std::chrono::seconds> pool_timeout = std::nullopt);

// The same session over a socket that is already connected (run_session after its connect).
std::string run_connected_session(SessionShared& shared, FileDescriptor connection,
                                  std::string_view agent,
                                  std::optional<std::chrono::seconds> pool_timeout = std::nullopt);

// What ended a read that gave no line, for the status: "end of stream", "receive time-out
// after 300 s", "a line that is not valid UTF-8", ... The session's reason ("EOF during
// subscribe") stays as short as ever; this says which of its causes it was.
std::string read_end_detail(const ReadResult& read);

}  // namespace vl
