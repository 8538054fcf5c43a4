#include "pool/send_line.h"

#include <sys/socket.h>

#include <cerrno>
#include <mutex>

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

}  // namespace

bool send_line(MinerShared& shared, std::string_view text) {
    std::lock_guard lock(shared.writer_mutex);
    if (!shared.writer || !shared.writer->valid()) return false;
    const int fd = shared.writer->get();
    return send_all(fd, text) && send_all(fd, "\n");
}

}  // namespace vl
