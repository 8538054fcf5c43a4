#include "api/api_server.h"

#include <microhttpd.h>

#include <string>

namespace vl {
namespace {

MHD_Result handle_request(void* cls, MHD_Connection* connection, const char* url,
                          const char* method, const char* /*version*/,
                          const char* /*upload_data*/, std::size_t* /*upload_data_size*/,
                          void** /*con_cls*/) {
    const auto& server = *static_cast<const ApiServer*>(cls);
    // Rendered into a buffer of its own before anything is sent: the status is copied under
    // its lock, the lock is released, and only then does libmicrohttpd write to the client.
    const ApiResponse answer = server.answer(method, url);
    MHD_Response* response = MHD_create_response_from_buffer(
        answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
    if (response == nullptr) return MHD_NO;
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, answer.content_type.c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(response, "Content-Security-Policy", CONTENT_SECURITY_POLICY.data());
    MHD_add_response_header(response, "X-Content-Type-Options", CONTENT_TYPE_OPTIONS.data());
    if (answer.allow_header) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
    const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
    MHD_destroy_response(response);
    return queued;
}

}  // namespace

Result<std::unique_ptr<ApiServer>> ApiServer::start(FileDescriptor listening,
                                                    const MinerStatus& status,
                                                    ApiIdentity identity) {
    std::unique_ptr<ApiServer> server(new ApiServer(status, std::move(identity)));
    // One internal thread polls every connection with epoll; the limits keep slow or hostile
    // clients to a bounded number of small connections that time out.
    server->daemon_ = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, &handle_request,
        server.get(), MHD_OPTION_LISTEN_SOCKET, listening.get(), MHD_OPTION_CONNECTION_LIMIT,
        API_CONNECTION_LIMIT, MHD_OPTION_CONNECTION_TIMEOUT, API_CONNECTION_TIMEOUT_SECONDS,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, API_CONNECTION_MEMORY_BYTES, MHD_OPTION_END);
    if (server->daemon_ == nullptr) return Error{"the HTTP server did not start"};
    listening.release();  // the daemon closes it when it stops
    return server;
}

ApiServer::~ApiServer() {
    if (daemon_ != nullptr) MHD_stop_daemon(daemon_);
}

ApiResponse ApiServer::answer(std::string_view method, std::string_view path) const {
    const auto snapshot = [this] {
        StatusSnapshot s = status_.snapshot();
        s.version = identity_.version;
        s.agent = identity_.agent;
        return s;
    };
    const auto history = [this] { return status_.history(); };
    return respond(method, path, StatusSource{snapshot, history});
}

}  // namespace vl
