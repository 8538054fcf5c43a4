#include "pool/line_reader.h"

#include <cerrno>
#include <cstring>

#include "base/utf8.h"
#include "net/stream_io.h"

namespace vl {

bool LineReader::wait_for_bytes() {
    for (;;) {
        const std::optional<std::chrono::milliseconds> wait = watch_();
        if (!wait) return false;
        if (wait_readable(socket_.get(), static_cast<int>(wait->count()))) return true;
    }
}

LineReader::Fill LineReader::fill_if_empty() {
    if (position_ < filled_) return Fill::data;
    if (ended_) return Fill::end_of_stream;
    if (watch_ && !wait_for_bytes()) return Fill::given_up;
    for (;;) {
        const ssize_t n = receive_some(socket_.get(), buffer_.data(), buffer_.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            receive_errno_ = errno;
            return Fill::failure;
        }
        if (n == 0) {
            ended_ = true;
            return Fill::end_of_stream;
        }
        position_ = 0;
        filled_ = static_cast<std::size_t>(n);
        return Fill::data;
    }
}

// Drops the bytes of an over-long line up to and including its LF.
LineReader::Fill LineReader::skip_rest_of_line() {
    while (skipping_) {
        const Fill fill = fill_if_empty();
        if (fill != Fill::data) return fill;
        const char* begin = buffer_.data() + position_;
        const void* lf = std::memchr(begin, '\n', filled_ - position_);
        if (lf != nullptr) {
            position_ += static_cast<std::size_t>(static_cast<const char*>(lf) - begin) + 1;
            skipping_ = false;
        } else {
            position_ = filled_;
        }
    }
    return Fill::data;
}

// A failed receive is a time-out when the socket's receive time-out struck.
ReadResult LineReader::failed(ReadFailure failure) const {
    if (failure != ReadFailure::receive_error) return {ReadStatus::failure, {}, failure, 0};
    if (receive_errno_ == EAGAIN || receive_errno_ == EWOULDBLOCK) {
        return {ReadStatus::failure, {}, ReadFailure::timed_out, receive_errno_};
    }
    return {ReadStatus::failure, {}, ReadFailure::receive_error, receive_errno_};
}

ReadResult LineReader::read_line() {
    switch (skip_rest_of_line()) {
        case Fill::data:
            break;
        case Fill::end_of_stream:
            return {ReadStatus::end_of_stream, {}};
        case Fill::failure:
            return failed(ReadFailure::receive_error);
        case Fill::given_up:
            return failed(ReadFailure::given_up);
    }

    std::string line = std::move(pending_);
    pending_.clear();
    bool complete = false;
    while (!complete) {
        const Fill fill = fill_if_empty();
        if (fill == Fill::failure) return failed(ReadFailure::receive_error);
        if (fill == Fill::given_up) {
            pending_ = std::move(line);
            return failed(ReadFailure::given_up);
        }
        if (fill == Fill::end_of_stream) {
            if (line.empty()) return {ReadStatus::end_of_stream, {}};
            break;  // the last line, without LF; the next call reports the end
        }
        const char* begin = buffer_.data() + position_;
        const std::size_t available = filled_ - position_;
        const void* lf = std::memchr(begin, '\n', available);
        const std::size_t take =
            lf != nullptr ? static_cast<std::size_t>(static_cast<const char*>(lf) - begin) + 1
                          : available;
        position_ += take;
        if (line.size() + take > MAX_LINE_BYTES) {
            skipping_ = lf == nullptr;
            return failed(ReadFailure::too_long);
        }
        line.append(begin, take);
        complete = lf != nullptr;
    }
    // The whole line at once, so a character split between two receives is fine.
    if (!is_valid_utf8(line)) return failed(ReadFailure::invalid_utf8);
    return {ReadStatus::line, std::move(line)};
}

}  // namespace vl
