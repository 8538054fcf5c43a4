#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/file_descriptor.h"

namespace vl {

inline constexpr std::size_t LINE_READER_BUFFER_SIZE = 8192;
// A valid notify is a few hundred bytes; a longer line than this is treated as a read failure
// so that a broken or hostile pool cannot grow the miner's memory without bound.
inline constexpr std::size_t MAX_LINE_BYTES = std::size_t{1} << 20;

enum class ReadStatus { line, end_of_stream, failure };

// What a failure was.
enum class ReadFailure : std::uint8_t {
    none,
    receive_error,  // with its errno
    timed_out,      // the socket's receive time-out
    invalid_utf8,
    too_long,  // longer than MAX_LINE_BYTES
};

struct ReadResult {
    ReadStatus status = ReadStatus::failure;
    std::string line;  // with its LF when one arrived; empty unless status is line
    ReadFailure failure = ReadFailure::none;  // set when status is failure
    int error_number = 0;                     // of a receive_error
};

// Cuts the byte stream from the pool into lines. Used by the session thread only.
class LineReader {
  public:
    explicit LineReader(FileDescriptor socket) noexcept : socket_(std::move(socket)) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // The next line up to and including its LF (or what arrived before the end of the
    // stream), end of stream, or failure: a receive error or time-out, a line that is not
    // valid UTF-8, or a line longer than MAX_LINE_BYTES. A failed line is dropped whole; the
    // bytes after it stay for the next call.
    ReadResult read_line();

  private:
    enum class Fill { data, end_of_stream, failure };
    Fill fill_if_empty();
    Fill skip_rest_of_line();
    ReadResult failed(ReadFailure failure) const;

    FileDescriptor socket_;
    std::array<char, LINE_READER_BUFFER_SIZE> buffer_{};
    std::size_t position_ = 0;  // first unconsumed byte
    std::size_t filled_ = 0;    // valid bytes in buffer_
    bool ended_ = false;        // the peer has closed its side
    bool skipping_ = false;     // still inside a line that was dropped as too long
    int receive_errno_ = 0;     // of the last receive that failed
};

}  // namespace vl
