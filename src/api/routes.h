#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/miner_status.h"

namespace vl {

// What the endpoint tells the miner's version and agent as.
struct ApiIdentity {
    std::string version;
    std::string agent;
};

struct ApiResponse {
    unsigned status = 200;
    std::string content_type;
    std::string body;
    bool allow_header = false;  // "Allow: GET, HEAD" (with 405)
};

inline constexpr std::string_view METRICS_CONTENT_TYPE = "text/plain; version=0.0.4; charset=utf-8";

// The answer to one request: GET or HEAD of /summary, /metrics or /health; 405 for any other
// method, 404 for any other path. `snapshot` is called only for the three documents.
ApiResponse respond(std::string_view method, std::string_view path,
                    const std::function<StatusSnapshot()>& snapshot);

}  // namespace vl
