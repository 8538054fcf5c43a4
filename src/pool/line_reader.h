#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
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
    given_up,  // the reader's watch said to stop waiting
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

    // Called before each receive, and again whenever it says how long to wait for bytes first:
    // a wait (the reader then polls for that long and asks again while nothing comes), or
    // nullopt to give up (read_line fails with given_up; a line in progress stays for the next
    // call). Without a watch every receive simply blocks, up to the socket's receive time-out.
    using Watch = std::function<std::optional<std::chrono::milliseconds>()>;
    void set_watch(Watch watch) { watch_ = std::move(watch); }

  private:
    enum class Fill { data, end_of_stream, failure, given_up };
    Fill fill_if_empty();
    Fill skip_rest_of_line();
    bool wait_for_bytes();  // false when the watch gives up
    ReadResult failed(ReadFailure failure) const;

    FileDescriptor socket_;
    std::array<char, LINE_READER_BUFFER_SIZE> buffer_{};
    std::size_t position_ = 0;  // first unconsumed byte
    std::size_t filled_ = 0;    // valid bytes in buffer_
    bool ended_ = false;        // the peer has closed its side
    bool skipping_ = false;     // still inside a line that was dropped as too long
    int receive_errno_ = 0;     // of the last receive that failed
    Watch watch_;
    std::string pending_;  // a line in progress when the watch gave up
};

}  // namespace vl
