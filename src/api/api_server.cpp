#include "api/api_server.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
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
    if (answer.allow_header) MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
    const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
    MHD_destroy_response(response);
    return queued;
}

// Whether two descriptors are the same open socket (or file).
bool same_file(int a, int b) {
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

}  // namespace

Result<std::unique_ptr<ApiServer>> ApiServer::start(FileDescriptor listening,
                                                    const MinerStatus& status,
                                                    ApiIdentity identity) {
    std::unique_ptr<ApiServer> server(new ApiServer(status, std::move(identity)));
    // libmicrohttpd gets a copy of the socket: on some of its failures it closes the socket it
    // was given (its thread not started) and on others it does not, so this side keeps one
    // that it alone closes.
    FileDescriptor handed(::fcntl(listening.get(), F_DUPFD_CLOEXEC, 0));
    if (!handed) {
        return Error{std::string("the HTTP server did not start: ") + std::strerror(errno)};
    }
    // One internal thread polls every connection with epoll; the limits keep slow or hostile
    // clients to a bounded number of small connections that time out.
    server->daemon_ = MHD_start_daemon(
        MHD_USE_EPOLL_INTERNAL_THREAD | MHD_USE_ITC, 0, nullptr, nullptr, &handle_request,
        server.get(), MHD_OPTION_LISTEN_SOCKET, handed.get(), MHD_OPTION_CONNECTION_LIMIT,
        API_CONNECTION_LIMIT, MHD_OPTION_CONNECTION_TIMEOUT, API_CONNECTION_TIMEOUT_SECONDS,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, API_CONNECTION_MEMORY_BYTES, MHD_OPTION_END);
    if (server->daemon_ == nullptr) {
        // The copy is closed here only if it is still that socket: the original, still open,
        // keeps its identity from passing to anything opened since.
        if (!same_file(handed.get(), listening.get())) handed.release();
        return Error{"the HTTP server did not start"};
    }
    handed.release();  // the daemon closes it when it stops
    return server;
}

ApiServer::~ApiServer() {
    if (daemon_ != nullptr) MHD_stop_daemon(daemon_);
}

ApiResponse ApiServer::answer(std::string_view method, std::string_view path) const {
    return respond(method, path, [this] {
        StatusSnapshot snapshot = status_.snapshot();
        snapshot.version = identity_.version;
        snapshot.agent = identity_.agent;
        return snapshot;
    });
}

}  // namespace vl
