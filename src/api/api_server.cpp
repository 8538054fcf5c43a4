#include "api/api_server.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <poll.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "pool/listen.h"

namespace vl {

// How long the endpoint's thread waits for network events at most: how late a request past its
// deadline may be cut, and how long stopping may take.
constexpr std::int32_t API_WAIT_MILLISECONDS = 250;

struct ApiCallbacks {
    static MHD_Result handle_request(void* cls, MHD_Connection* connection, const char* url,
                                     const char* method, const char* /*version*/,
                                     const char* /*upload_data*/, std::size_t* /*upload_data_size*/,
                                     void** /*con_cls*/) {
        const auto& server = *static_cast<const ApiServer*>(cls);
        // Rendered into a buffer of its own before anything is sent: the status is copied
        // under its lock, the lock is released, and only then does libmicrohttpd write.
        const ApiResponse answer = server.answer(method, url);
        MHD_Response* response = MHD_create_response_from_buffer(
            answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
        if (response == nullptr) return MHD_NO;
        MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE,
                                answer.content_type.c_str());
        MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
        MHD_add_response_header(response, "Content-Security-Policy",
                                CONTENT_SECURITY_POLICY.data());
        MHD_add_response_header(response, "X-Content-Type-Options", CONTENT_TYPE_OPTIONS.data());
        if (answer.allow_header) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
        }
        const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
        MHD_destroy_response(response);
        return queued;
    }

    // A connection accepted or closed: its deadline starts or goes. libmicrohttpd closes the
    // descriptor only after this says "closed", so a deadline's descriptor is always open.
    static void connection_event(void* cls, MHD_Connection* connection, void** /*socket_context*/,
                                 MHD_ConnectionNotificationCode event) {
        auto& server = *static_cast<ApiServer*>(cls);
        if (event == MHD_CONNECTION_NOTIFY_CLOSED) {
            server.deadlines_.erase(connection);
            return;
        }
        const MHD_ConnectionInfo* info =
            MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
        if (info == nullptr) return;
        server.deadlines_[connection] = {info->connect_fd, ApiServer::Clock::now(), false};
    }

    // A request answered (or given up): the next one on the same connection gets a new
    // deadline.
    static void request_completed(void* cls, MHD_Connection* connection, void** /*con_cls*/,
                                  MHD_RequestTerminationCode /*reason*/) {
        auto& server = *static_cast<ApiServer*>(cls);
        if (const auto found = server.deadlines_.find(connection);
            found != server.deadlines_.end()) {
            found->second.since = ApiServer::Clock::now();
        }
    }
};

namespace {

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
    // Polled from our own thread (run_daemon_wait), which also cuts the requests past their
    // deadline; the limits keep slow or hostile clients to a bounded number of small
    // connections that end.
    server->daemon_ = MHD_start_daemon(
        MHD_USE_EPOLL, 0, nullptr, nullptr, &ApiCallbacks::handle_request, server.get(),
        MHD_OPTION_LISTEN_SOCKET, handed.get(), MHD_OPTION_CONNECTION_LIMIT, API_CONNECTION_LIMIT,
        MHD_OPTION_PER_IP_CONNECTION_LIMIT, API_PER_ADDRESS_CONNECTIONS,
        MHD_OPTION_CONNECTION_TIMEOUT, API_CONNECTION_TIMEOUT_SECONDS,
        MHD_OPTION_CONNECTION_MEMORY_LIMIT, API_CONNECTION_MEMORY_BYTES,
        MHD_OPTION_NOTIFY_CONNECTION, &ApiCallbacks::connection_event, server.get(),
        MHD_OPTION_NOTIFY_COMPLETED, &ApiCallbacks::request_completed, server.get(),
        MHD_OPTION_END);
    if (server->daemon_ == nullptr) {
        // The copy is closed here only if it is still that socket: the original, still open,
        // keeps its identity from passing to anything opened since.
        if (!same_file(handed.get(), listening.get())) handed.release();
        return Error{"the HTTP server did not start"};
    }
    handed.release();  // the daemon closes it when it stops
    try {
        server->thread_ = std::thread([raw = server.get()] { raw->serve(); });
    } catch (const std::system_error& error) {
        return Error{std::string("the HTTP server's thread did not start: ") + error.what()};
    }
    return server;
}

ApiServer::~ApiServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    if (daemon_ != nullptr) MHD_stop_daemon(daemon_);
}

namespace {

// Waits up to `milliseconds` for the daemon's sockets, or less when one of its time-outs comes
// sooner, and runs it. libmicrohttpd before 0.9.73 (Debian 11's, which the portable build links)
// has no MHD_run_wait: there the same wait is made on its epoll descriptor.
bool run_daemon_wait(MHD_Daemon* daemon, int milliseconds) {
#if MHD_VERSION >= 0x00097300
    return MHD_run_wait(daemon, milliseconds) == MHD_YES;
#else
    const union MHD_DaemonInfo* info = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD);
    if (info == nullptr) return false;
    MHD_UNSIGNED_LONG_LONG due = 0;
    int wait = milliseconds;
    if (MHD_get_timeout(daemon, &due) == MHD_YES && due < static_cast<unsigned>(wait)) {
        wait = static_cast<int>(due);
    }
    pollfd ready{info->epoll_fd, POLLIN, 0};
    if (::poll(&ready, 1, wait) < 0 && errno != EINTR) return false;
    return MHD_run(daemon) == MHD_YES;
#endif
}

}  // namespace

void ApiServer::serve() {
    while (!stopping_) {
        if (!run_daemon_wait(daemon_, API_WAIT_MILLISECONDS)) {
            // A failed poll comes back at once: do not spin on it.
            std::this_thread::sleep_for(std::chrono::milliseconds(API_WAIT_MILLISECONDS));
        }
        cut_overdue(Clock::now());
    }
}

void ApiServer::cut_overdue(Clock::time_point now) {
    for (auto& [connection, deadline] : deadlines_) {
        if (deadline.cut ||
            now - deadline.since < std::chrono::seconds(API_REQUEST_DEADLINE_SECONDS)) {
            continue;
        }
        // libmicrohttpd reads the end at its next run and closes the connection.
        cut_connection(deadline.fd);
        deadline.cut = true;
    }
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
