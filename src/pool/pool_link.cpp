#include "pool/pool_link.h"

#include "net/stream_io.h"

namespace vl {
std::uint64_t PoolLink::store_writer(FileDescriptor connection) {
    std::lock_guard lock(writer_mutex_);
    writer_ = std::move(connection);  // the old descriptor, if any, closes here
    const std::uint64_t number = newest_connection_.load() + 1;
    newest_connection_.store(number);
    return number;
}

void PoolLink::clear_writer() {
    std::lock_guard lock(writer_mutex_);
    writer_.reset();
}

bool PoolLink::has_writer() const {
    std::lock_guard lock(writer_mutex_);
    return writer_.has_value() && writer_->valid();
}

int PoolLink::writer_descriptor() const {
    std::lock_guard lock(writer_mutex_);
    return writer_ ? writer_->get() : -1;
}

bool PoolLink::send_locked(std::optional<std::uint64_t> connection, std::string_view text) {
    if (!writer_ || !writer_->valid()) return false;
    if (connection && *connection != newest_connection_.load()) return false;
    const int fd = writer_->get();
    return send_all(fd, text) && send_all(fd, "\n");
}

bool PoolLink::send_line(std::string_view text) {
    std::lock_guard lock(writer_mutex_);
    return send_locked(std::nullopt, text);
}

bool PoolLink::send_line_on(std::uint64_t connection, std::string_view text) {
    std::lock_guard lock(writer_mutex_);
    return send_locked(connection, text);
}

}  // namespace vl
