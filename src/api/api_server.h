#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <unordered_map>

#include "api/routes.h"
#include "model/file_descriptor.h"
#include "model/miner_status.h"
#include "model/result.h"

struct MHD_Connection;
struct MHD_Daemon;

namespace vl {

// Limits that keep a misbehaving client from costing the miner more than a little memory, and
// a slow one from holding the endpoint: one client address holds at most a quarter of the
// connections, and a request must be complete within its deadline (counted from the
// connection's accept, or from the previous answer on a connection kept alive), however often
// it sends a byte.
inline constexpr unsigned API_CONNECTION_LIMIT = 16;
inline constexpr unsigned API_PER_ADDRESS_CONNECTIONS = 4;
inline constexpr unsigned API_CONNECTION_TIMEOUT_SECONDS = 5;  // idle
inline constexpr unsigned API_REQUEST_DEADLINE_SECONDS = 10;
inline constexpr std::size_t API_CONNECTION_MEMORY_BYTES = 32 * 1024;  // caps a request's size

// The status endpoint: libmicrohttpd serving the page, /summary, /history, /metrics and /health
// on a thread of its own, never on a mining thread or the pool session. It reads the status
// through a const reference and copies a snapshot per request; no lock is held while sending.
class ApiServer {
  public:
    // Serves on a socket that already listens (made by listen_tcp), which it closes, whether
    // it starts or not. The status must outlive the server.
    static Result<std::unique_ptr<ApiServer>> start(FileDescriptor listening,
                                                    const MinerStatus& status,
                                                    ApiIdentity identity);
    ApiServer(const ApiServer&) = delete;
    ApiServer& operator=(const ApiServer&) = delete;
    ~ApiServer();  // stops the thread and closes the socket

    // The answer to one request, from a snapshot copied now.
    ApiResponse answer(std::string_view method, std::string_view path) const;

  private:
    using Clock = std::chrono::steady_clock;

    // A connection, as far as its deadline goes.
    struct Deadline {
        int fd = -1;
        Clock::time_point since;  // accepted, or its previous request answered
        bool cut = false;
    };

    ApiServer(const MinerStatus& status, ApiIdentity identity)
        : status_(status), identity_(std::move(identity)) {}

    friend struct ApiCallbacks;  // libmicrohttpd's callbacks, in api_server.cpp

    void serve();                             // the endpoint's thread
    void cut_overdue(Clock::time_point now);  // on the endpoint's thread, between two runs

    const MinerStatus& status_;
    const ApiIdentity identity_;
    MHD_Daemon* daemon_ = nullptr;
    // Touched only by libmicrohttpd's callbacks and cut_overdue, all on the endpoint's thread
    // (and by the destructor's stop, after that thread has ended).
    std::unordered_map<MHD_Connection*, Deadline> deadlines_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace vl
