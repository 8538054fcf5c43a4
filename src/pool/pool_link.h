#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>

#include "base/file_descriptor.h"

namespace vl {

// The miner's side of the pool connection as the threads share it: the sending socket (the
// writer slot), the numbering of connections and requests, and the ledger that matches the
// pool's verdicts to the cards. The session stores and uses it; the mining threads submit
// through it; the connection loop empties it between sessions.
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

    // --- submit ledger (guarded by ledger_mutex_) ---
    // Which card sent which submit request, so that the pool's verdict (which names only the
    // request id) can be counted for that card. Bounded: the oldest requests are forgotten
    // first, so a pool that never answers costs at most SUBMIT_LEDGER_SIZE entries.
    static constexpr std::size_t SUBMIT_LEDGER_SIZE = 4096;
    void remember_submit(std::uint64_t request_id, std::uint64_t card_index);
    // The card of a request still remembered, which is forgotten then; nullopt otherwise.
    std::optional<std::uint64_t> take_submit(std::uint64_t request_id);

  private:
    bool send_locked(std::optional<std::uint64_t> connection, std::string_view text);

    mutable std::mutex writer_mutex_;
    std::optional<FileDescriptor> writer_;  // guarded by writer_mutex_
    // Written under writer_mutex_, read without it.
    std::atomic<std::uint64_t> newest_connection_{0};

    std::mutex ledger_mutex_;
    std::map<std::uint64_t, std::uint64_t> ledger_;  // request id -> card; guarded by ledger_mutex_
};

}  // namespace vl
