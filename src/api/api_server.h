#pragma once

#include <memory>

#include "api/routes.h"
#include "model/file_descriptor.h"
#include "model/miner_status.h"
#include "model/result.h"

struct MHD_Daemon;

namespace vl {

// Limits that keep a misbehaving client from costing the miner more than a little memory.
inline constexpr unsigned API_CONNECTION_LIMIT = 16;
inline constexpr unsigned API_CONNECTION_TIMEOUT_SECONDS = 5;
inline constexpr std::size_t API_CONNECTION_MEMORY_BYTES = 32 * 1024;  // caps a request's size

// The status endpoint: libmicrohttpd serving the page, /summary, /history, /metrics and /health
// from its own polling thread, never from a mining thread or the pool session. It reads the
// status through a const reference and copies a snapshot per request; no lock is held while
// sending.
class ApiServer {
  public:
    // Serves on a socket that already listens (made by listen_tcp). The status must outlive
    // the server.
    static Result<std::unique_ptr<ApiServer>> start(FileDescriptor listening,
                                                    const MinerStatus& status,
                                                    ApiIdentity identity);
    ApiServer(const ApiServer&) = delete;
    ApiServer& operator=(const ApiServer&) = delete;
    ~ApiServer();  // stops the thread and closes the socket

    // The answer to one request, from a snapshot copied now.
    ApiResponse answer(std::string_view method, std::string_view path) const;

  private:
    ApiServer(const MinerStatus& status, ApiIdentity identity)
        : status_(status), identity_(std::move(identity)) {}

    const MinerStatus& status_;
    const ApiIdentity identity_;
    MHD_Daemon* daemon_ = nullptr;
};

}  // namespace vl
