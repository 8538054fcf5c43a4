#include "pool/send_line.h"

#include <sys/socket.h>

#include <cerrno>
#include <mutex>
#include <optional>

namespace vl {
namespace {

bool send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL: a connection closed by the pool is an error here, not a SIGPIPE.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Under the writer mutex: the line on the present connection, when it is `connection` (or any).
bool send_locked(MinerShared& shared, std::optional<std::uint64_t> connection,
                 std::string_view text) {
    if (!shared.writer || !shared.writer->valid()) return false;
    if (connection && *connection != shared.newest_connection.load()) return false;
    const int fd = shared.writer->get();
    return send_all(fd, text) && send_all(fd, "\n");
}

}  // namespace

bool send_line(MinerShared& shared, std::string_view text) {
    std::lock_guard lock(shared.writer_mutex);
    return send_locked(shared, std::nullopt, text);
}

bool send_line_on(MinerShared& shared, std::uint64_t connection, std::string_view text) {
    std::lock_guard lock(shared.writer_mutex);
    return send_locked(shared, connection, text);
}

}  // namespace vl
