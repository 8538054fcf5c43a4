#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string_view>

#include "base/file_descriptor.h"

namespace vl {

// The miner's side of the pool connection as the threads share it: the sending socket (the
// writer slot) and the numbering of connections and requests. (Which card sent which request,
// until its verdict, is the status's SubmitLedger.) The session stores and uses it; the mining
// threads submit through it; the connection loop empties it between sessions.
class PoolLink {
  public:
    PoolLink() = default;
    PoolLink(const PoolLink&) = delete;
    PoolLink& operator=(const PoolLink&) = delete;

    // --- writer slot (guarded by writer_mutex_) ---
    // Stores a new connection, closing the one still present, and gives it the next number
    // (1, 2, ...).
    std::uint64_t store_writer(FileDescriptor connection);
    // Closes the present connection and makes the slot absent: from then on every line fails
    // at once, until the next store_writer.
    void clear_writer();
    bool has_writer() const;
    // The descriptor in the slot, -1 without one: for a look at its options, never for I/O.
    int writer_descriptor() const;
    // The number of the newest connection stored: the one in the slot while it is present.
    // Readable without the mutex (a send to a pool that stopped reading may hold it for long).
    std::uint64_t newest_connection() const noexcept { return newest_connection_.load(); }

    // Writes text and then a single LF, holding the writer mutex from the first byte to the LF
    // so that lines of different threads never interleave. False when there is no connection or
    // any send fails; the connection stays in the slot either way.
    bool send_line(std::string_view text);
    // The same on one connection only: false, and nothing sent, when the slot holds another.
    bool send_line_on(std::uint64_t connection, std::string_view text);

    // --- request numbering ---
    std::atomic<std::uint64_t> next_submit_id{10};  // ids 1 and 2 are subscribe and authorize
    std::atomic<std::uint64_t> verified_shares{0};  // decides the dev-fee shares

  private:
    bool send_locked(std::optional<std::uint64_t> connection, std::string_view text);

    mutable std::mutex writer_mutex_;
    std::optional<FileDescriptor> writer_;  // guarded by writer_mutex_
    // Written under writer_mutex_, read without it.
    std::atomic<std::uint64_t> newest_connection_{0};
};

}  // namespace vl
