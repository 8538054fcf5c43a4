#include "api/api_server.h"

#include <fcntl.h>
#include <microhttpd.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "net/listen.h"

namespace vl {

// How long the endpoint's thread waits for network events at most: how late a request past its
// deadline may be cut, and how long stopping may take.
constexpr std::int32_t API_WAIT_MILLISECONDS = 250;
// The longest rest after one run, however many requests it answered.
constexpr auto API_LONGEST_REST = std::chrono::seconds(2);

namespace {

// The endpoint's headers on an answer: no caching, no framing, no guessing of types.
void add_endpoint_headers(MHD_Response* response, const std::string& content_type) {
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, content_type.c_str());
    MHD_add_response_header(response, MHD_HTTP_HEADER_CACHE_CONTROL, "no-store");
    MHD_add_response_header(response, "Content-Security-Policy", CONTENT_SECURITY_POLICY.data());
    MHD_add_response_header(response, "X-Content-Type-Options", CONTENT_TYPE_OPTIONS.data());
}

// The descriptor of a connection libmicrohttpd holds: how the endpoint's slots name it.
int descriptor_of(MHD_Connection* connection) {
    const MHD_ConnectionInfo* info =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
    return info != nullptr ? info->connect_fd : -1;
}

// A request whose Host header names another site: a page that rebound its own name to this
// address is not told anything.
ApiResponse misdirected() {
    return {421, "text/plain; charset=utf-8", "misdirected request: not this endpoint's name\n",
            false};
}

}  // namespace

struct ApiCallbacks {
    static MHD_Result handle_request(void* cls, MHD_Connection* connection, const char* url,
                                     const char* method, const char* /*version*/,
                                     const char* /*upload_data*/, std::size_t* /*upload_data_size*/,
                                     void** /*con_cls*/) {
        auto& server = *static_cast<ApiServer*>(cls);
        ++server.answered_in_run_;
        server.slots_.request_complete(descriptor_of(connection));
        const char* host =
            MHD_lookup_connection_value(connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_HOST);
        const bool ours = host_allowed(server.hosts_,
                                       host ? std::optional<std::string_view>(host) : std::nullopt);
        // Rendered into a buffer of its own before anything is sent: the status is copied
        // under its lock, the lock is released, and only then does libmicrohttpd write.
        const ApiResponse answer = ours ? server.answer(method, url) : misdirected();
        MHD_Response* response = MHD_create_response_from_buffer(
            answer.body.size(), const_cast<char*>(answer.body.data()), MHD_RESPMEM_MUST_COPY);
        if (response == nullptr) return MHD_NO;
        add_endpoint_headers(response, answer.content_type);
        if (answer.allow_header) {
            MHD_add_response_header(response, MHD_HTTP_HEADER_ALLOW, "GET, HEAD");
        }
        const MHD_Result queued = MHD_queue_response(connection, answer.status, response);
        MHD_destroy_response(response);
        return queued;
    }

    // A connection closed (by either side): its place goes. libmicrohttpd closes the descriptor
    // only after this says "closed", so a slot's descriptor is always open.
    static void connection_event(void* cls, MHD_Connection* connection, void** /*socket_context*/,
                                 MHD_ConnectionNotificationCode event) {
        if (event != MHD_CONNECTION_NOTIFY_CLOSED) return;
        static_cast<ApiServer*>(cls)->slots_.closed(descriptor_of(connection));
    }

    // A request answered (or given up): the next one on the same connection gets a new
    // deadline.
    static void request_completed(void* cls, MHD_Connection* connection, void** /*con_cls*/,
                                  MHD_RequestTerminationCode /*reason*/) {
        auto& server = *static_cast<ApiServer*>(cls);
        server.slots_.answered(descriptor_of(connection), server.status_.clock().steady());
    }
};

Result<std::unique_ptr<ApiServer>> ApiServer::start(FileDescriptor listening,
                                                    const MinerStatus& status, ApiIdentity identity,
                                                    HostPolicy hosts, ApiLimits limits) {
    // The server owns the socket from here: whatever fails, it is closed once, by its owner.
    std::unique_ptr<ApiServer> server(
        new ApiServer(status, std::move(identity), std::move(hosts), std::move(listening), limits));
    if (!is_listening_socket(server->listening_.get())) {
        return Error{"the HTTP server did not start: not a listening socket"};
    }
    // This side accepts (accept_pending) and keeps the count (slots_), so that a full endpoint
    // lets its longest-waiting connection go for a newcomer and a connection beyond its address's
    // share is closed at once rather than left in the kernel's queue; libmicrohttpd is polled
    // from our own thread, which also cuts the requests past their deadline. Its own limit
    // leaves room beside the capacity for the connections let go, until its next run closes them.
    const auto idle = static_cast<unsigned>(limits.idle_timeout.count());
    server->daemon_ =
        MHD_start_daemon(MHD_USE_EPOLL | MHD_USE_NO_LISTEN_SOCKET, 0, nullptr, nullptr,
                         &ApiCallbacks::handle_request, server.get(), MHD_OPTION_CONNECTION_LIMIT,
                         2 * limits.connections, MHD_OPTION_CONNECTION_TIMEOUT, idle,
                         MHD_OPTION_CONNECTION_MEMORY_LIMIT, API_CONNECTION_MEMORY_BYTES,
                         MHD_OPTION_NOTIFY_CONNECTION, &ApiCallbacks::connection_event,
                         server.get(), MHD_OPTION_NOTIFY_COMPLETED,
                         &ApiCallbacks::request_completed, server.get(), MHD_OPTION_END);
    if (server->daemon_ == nullptr) return Error{"the HTTP server did not start"};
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

// Waits up to `milliseconds` for a new connection or the daemon's sockets, or less when one of
// its time-outs comes sooner. The daemon's epoll descriptor is waited on directly, which every
// libmicrohttpd has (Debian 11's, which the portable build links, has no MHD_run_wait).
void wait_for_events(MHD_Daemon* daemon, int listening, int milliseconds, const Clock& clock) {
    const union MHD_DaemonInfo* info = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD);
    MHD_UNSIGNED_LONG_LONG due = 0;
    int wait = milliseconds;
    if (MHD_get_timeout(daemon, &due) == MHD_YES && due < static_cast<unsigned>(wait)) {
        wait = static_cast<int>(due);
    }
    pollfd ready[2] = {{listening, POLLIN, 0}, {info ? info->epoll_fd : -1, POLLIN, 0}};
    if (::poll(ready, 2, wait) < 0 && errno != EINTR) {
        // A failed poll comes back at once: do not spin on it.
        clock.sleep(std::chrono::milliseconds(milliseconds));
    }
}

}  // namespace

void ApiServer::serve() {
    while (!stopping_) {
        wait_for_events(daemon_, listening_.get(), API_WAIT_MILLISECONDS, status_.clock());
        accept_pending();
        MHD_run(daemon_);
        // The connections cut are closed at once, not at the next run: until then libmicrohttpd
        // still holds their descriptors.
        if (cut_overdue(status_.clock().steady())) MHD_run(daemon_);
        rest_after_answers();
    }
}

void ApiServer::accept_pending() {
    // One instant for the round: the connections it admits are never let go in it.
    const auto round = status_.clock().steady();
    // Bounded, so that a storm of connections cannot keep the thread from its connections.
    for (unsigned n = 0; n < limits_.connections; ++n) {
        const auto accepted = accept_connection(listening_.get());
        if (!accepted) return;  // none left (or a failure the next wait tells again)
        const auto admission = slots_.admit(accepted->fd, accepted->peer_address(), round);
        if (!admission.admitted) {
            // Its address holds its share, or the endpoint is full of connections being answered
            // or just accepted: the client learns at once, and may try again.
            ::close(accepted->fd);
            continue;
        }
        // libmicrohttpd reads the end at its next run and closes the connection.
        if (admission.evicted) cut_connection(*admission.evicted);
        if (MHD_add_connection(daemon_, accepted->fd, accepted->peer(), accepted->address_size) !=
            MHD_YES) {
            slots_.closed(accepted->fd);  // libmicrohttpd has closed it
        }
    }
}

bool ApiServer::cut_overdue(std::chrono::nanoseconds now) {
    // libmicrohttpd reads the end at its next run and closes each connection.
    const std::vector<int> due = slots_.overdue(now, limits_.request_deadline);
    for (const int fd : due) cut_connection(fd);
    return !due.empty();
}

void ApiServer::rest_after_answers() {
    if (answered_in_run_ == 0) return;
    const Clock& clock = status_.clock();
    auto rest = std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::duration<double>(
        static_cast<double>(answered_in_run_) / API_REQUESTS_PER_SECOND));
    answered_in_run_ = 0;
    if (rest > API_LONGEST_REST) rest = API_LONGEST_REST;
    const auto until = clock.steady() + rest;
    while (!stopping_ && clock.steady() < until) {
        clock.sleep(std::min<std::chrono::nanoseconds>(
            until - clock.steady(), std::chrono::milliseconds(API_WAIT_MILLISECONDS)));
    }
}

namespace {

// What a kept document must agree with: the status's generation and every counter and state
// it shows (a share, a card's state), so that only the figures that move all the time (rates
// within a report, nonces, times) can be up to DocumentCache::MAX_AGE old.
std::uint64_t change_stamp(const MinerStatus& status) {
    constexpr auto relaxed = std::memory_order_relaxed;
    // A multiplier per value, so that two counters moving in step do not cancel out.
    std::uint64_t stamp = status.generation();
    const auto mix = [&stamp](std::uint64_t value) { stamp = stamp * 1'000'003 + value; };
    mix(status.submitted.load(relaxed));
    mix(status.accepted.load(relaxed));
    mix(status.rejected.load(relaxed));
    mix(status.low_diff_rejects.load(relaxed));
    mix(status.cpu_filtered.load(relaxed));
    mix(status.dropped.load(relaxed));
    for (std::size_t k = 0; k < status.card_count(); ++k) {
        const CardCounters& card = status.card(k);
        mix(static_cast<std::uint64_t>(card.state.load(relaxed)));
        for (const CardCounterEntry& entry : CARD_COUNTERS) {
            if (!entry.moves_constantly) mix(card[entry.counter].load(relaxed));
        }
    }
    return stamp;
}

}  // namespace

ApiResponse ApiServer::answer(std::string_view method, std::string_view path) const {
    const auto snapshot = [this] {
        StatusSnapshot s = status_.snapshot();
        s.version = identity_.version;
        s.agent = identity_.agent;
        return s;
    };
    const auto history = [this] { return status_.history(); };
    const auto render = [&] { return respond(method, path, StatusSource{snapshot, history}); };
    if ((method != "GET" && method != "HEAD") || !DocumentCache::keeps(path)) return render();
    const std::lock_guard lock(cache_mutex_);
    return cache_.fetch(path, change_stamp(status_), status_.clock().steady(), render);
}

}  // namespace vl
