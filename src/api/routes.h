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

// Sent with every answer. The page may load and fetch from its own origin only, run no inline
// script, and be framed by nobody; no answer's type is ever guessed from its bytes.
inline constexpr std::string_view CONTENT_SECURITY_POLICY =
    "default-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
inline constexpr std::string_view CONTENT_TYPE_OPTIONS = "nosniff";

// Where the answers' figures come from, each called only for the documents that need it.
struct StatusSource {
    std::function<StatusSnapshot()> snapshot;
    std::function<ReportHistory()> history;
};

// The answer to one request: GET or HEAD of the page and its files, /summary, /history,
// /metrics or /health; 405 for any other method, 404 for any other path.
ApiResponse respond(std::string_view method, std::string_view path, const StatusSource& source);

}  // namespace vl
