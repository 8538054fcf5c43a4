#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace vl {

// Sends every byte, retrying after signals; false when the connection fails or is closed. A
// connection closed by the peer is an error here, not a SIGPIPE.
bool send_all(int fd, std::string_view bytes);

// One receive of up to size bytes: the count, 0 at the end of the stream, or -1 with errno set.
ssize_t receive_some(int fd, char* data, std::size_t size);

// Waits up to `milliseconds` for the stream to have bytes (or its end, or an error) to receive;
// false when the time passed first. A signal ends the wait early, as a time that passed.
bool wait_readable(int fd, int milliseconds);

}  // namespace vl
