#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

#include "api/connection_slots.h"
#include "api/document_cache.h"
#include "api/host_check.h"
#include "api/routes.h"
#include "base/file_descriptor.h"
#include "base/result.h"
#include "model/miner_status.h"

struct MHD_Connection;
struct MHD_Daemon;

namespace vl {

// Limits that keep a misbehaving client from costing the miner more than a little memory and
// CPU, and slow ones from holding the endpoint. A monitoring endpoint has few honest clients,
// each with one connection that sends its request at once: the capacity leaves room for
// them beside many patient attackers, and when it is full a newcomer takes the place of the
// connection that has waited longest without a complete request (ConnectionSlots), so that
// slow clients hold the endpoint only until newer connections come. One client address holds
// half of it (room for an honest client behind the same address as many slow ones, and for the
// others): a connection beyond its address's share is closed at once instead of waiting in the
// kernel's queue. A request must be complete within its deadline (counted from the
// connection's accept, or from the previous answer on a connection kept alive), however often
// it sends a byte.
inline constexpr unsigned API_CONNECTION_LIMIT = 256;
inline constexpr unsigned API_PER_ADDRESS_CONNECTIONS = 128;
inline constexpr unsigned API_CONNECTION_TIMEOUT_SECONDS = 5;  // idle
inline constexpr unsigned API_REQUEST_DEADLINE_SECONDS = 2;
inline constexpr std::size_t API_CONNECTION_MEMORY_BYTES = 32 * 1024;  // caps a request's size
// The answers served per second, on average: after a run of the server that answered n
// requests its thread rests n / API_REQUESTS_PER_SECOND seconds, so a flood costs a bounded
// share of a core while every connection still gets its turn.
inline constexpr unsigned API_REQUESTS_PER_SECOND = 100;

// The connection limits of one server: the program's are the defaults.
struct ApiLimits {
    unsigned connections = API_CONNECTION_LIMIT;
    unsigned per_address = API_PER_ADDRESS_CONNECTIONS;
    std::chrono::seconds idle_timeout{API_CONNECTION_TIMEOUT_SECONDS};
    std::chrono::seconds request_deadline{API_REQUEST_DEADLINE_SECONDS};
};

// The status endpoint: libmicrohttpd serving the page, /summary, /history, /metrics and /health
// on a thread of its own, never on a mining thread or the pool session. It reads the status
// through a const reference and copies a snapshot per rendering (kept for a while, see
// DocumentCache); no lock is held while sending. It answers only requests whose Host header
// names it (HostPolicy), and 421 to the others. Its deadlines, rests and kept documents read
// the time from the status's clock.
class ApiServer {
  public:
    // Serves on a socket that already listens (made by listen_tcp), which it closes, whether
    // it starts or not. The status must outlive the server.
    static Result<std::unique_ptr<ApiServer>> start(FileDescriptor listening,
                                                    const MinerStatus& status, ApiIdentity identity,
                                                    HostPolicy hosts = {}, ApiLimits limits = {});
    ApiServer(const ApiServer&) = delete;
    ApiServer& operator=(const ApiServer&) = delete;
    ~ApiServer();  // stops the thread and closes the socket

    // The answer to one request: from a snapshot copied now, or the same document rendered
    // shortly before.
    ApiResponse answer(std::string_view method, std::string_view path) const;

  private:
    ApiServer(const MinerStatus& status, ApiIdentity identity, HostPolicy hosts,
              FileDescriptor listening, ApiLimits limits)
        : status_(status),
          identity_(std::move(identity)),
          hosts_(std::move(hosts)),
          limits_(limits),
          listening_(std::move(listening)),
          slots_(limits.connections, limits.per_address) {}

    friend struct ApiCallbacks;  // libmicrohttpd's callbacks, in api_server.cpp

    void serve();           // the endpoint's thread
    void accept_pending();  // on the endpoint's thread, before a run
    // On the endpoint's thread: whether it cut any, `now` a steady time of the status's clock.
    bool cut_overdue(std::chrono::nanoseconds now);
    void rest_after_answers();  // on the endpoint's thread, after a run

    const MinerStatus& status_;
    const ApiIdentity identity_;
    const HostPolicy hosts_;
    const ApiLimits limits_;
    // Accepted by the endpoint's thread, which hands each connection to libmicrohttpd.
    const FileDescriptor listening_;
    MHD_Daemon* daemon_ = nullptr;
    // The connections handed to libmicrohttpd: touched only by accept_pending, cut_overdue and
    // libmicrohttpd's callbacks, all on the endpoint's thread (and by the destructor's stop,
    // after that thread has ended).
    ConnectionSlots slots_;
    unsigned answered_in_run_ = 0;  // the same thread's: requests answered since the last rest
    mutable std::mutex cache_mutex_;
    mutable DocumentCache cache_;  // guarded by cache_mutex_
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace vl
