#include "pool_sim/server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <deque>

#include "pool_sim/vardiff.h"

namespace vl::sim {
namespace {

constexpr std::size_t MAX_REQUEST_LINE = 64 * 1024;         // far above any miner request
constexpr std::size_t MAX_QUEUED_BYTES = 32 * 1024 * 1024;  // a peer that stops reading
constexpr std::size_t RECEIVE_CHUNK = 64 * 1024;
constexpr std::uint64_t FILLER_CHUNK = 64 * 1024;
constexpr std::uint64_t VERDICTS_PER_CHUNK = 512;
constexpr std::uint64_t FIRST_BURST_ID = 1'000'000;
constexpr std::uint64_t FIRST_HEIGHT = 100'000;
constexpr auto POLL_STEP = std::chrono::milliseconds(25);
constexpr auto FLUSH_LIMIT = std::chrono::seconds(3);   // to send what is queued before a close
constexpr auto LINGER_LIMIT = std::chrono::seconds(2);  // to see the peer close after ours

// Lines that a correct miner reads and ignores: not JSON, other methods, members missing,
// wrongly sized hex, ids that are not numbers, verdicts without result or error.
const std::array<const char*, 15> JUNK_LINES = {
    "this is not json",
    "",
    "   ",
    "{",
    "[]",
    "null",
    R"({"method":"mining.notify","params":["x"]})",
    R"({"method":"Notify","params":{}})",
    R"({"method":"notify"})",
    R"({"method":"notify","params":{"job_id":"junk","header_prefix":"zz","share_target":"00"}})",
    R"({"method":"set_target","params":{"share_target":"ffff"}})",
    R"({"result":true})",
    R"({"id":"7","result":true})",
    R"({"id":7})",
    "\xc3\xa9t\xc3\xa9 \xe2\x98\x83 caf\xc3\xa9",
};

double seconds_between(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

double unix_seconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

Clock::duration seconds(double s) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s));
}

enum class WorkerKind { user, devfee, unknown };

}  // namespace

// Bytes waiting to go out: a text, or a generator that yields its bytes lazily (the filler
// of a long line, a burst of verdicts), so that faults cost no memory.
struct OutItem {
    std::string text;
    std::size_t sent = 0;
    std::uint64_t filler_left = 0;
    std::uint64_t verdicts_left = 0;
    std::uint64_t next_verdict_id = 0;
};

struct Connection {
    enum class State { open, flushing, lingering, closed };

    Socket socket;
    std::uint64_t number = 0;
    bool faulty = false;
    State state = State::open;
    Clock::time_point opened{};
    Clock::time_point state_deadline{};  // of flushing and lingering
    std::string input;
    std::deque<OutItem> output;
    std::size_t queued_bytes = 0;  // texts of output, generators not counted
    std::uint64_t lines_sent = 0;
    bool authorized = false;
    std::string authorized_worker;  // the first worker authorized on it
    bool has_job = false;
    bool muted = false;  // sends nothing more (after a line that never ends)
    bool close_timer_done = false;
    bool reading_paused = false;
    bool pause_done = false;
    bool hung = false;  // reads, answers and sends nothing ever again
    Clock::time_point pause_until{};
    Clock::time_point next_job_at{};
    Clock::time_point next_set_target_at{};
    bool first_job_sent = false;
    JobBook jobs;
    Target target{};  // of its next jobs: the share target, or what vardiff made of it
    // Vardiff: when it looks next, and what the connection did since it looked last.
    Clock::time_point retarget_at{};
    Clock::time_point retarget_from{};
    double work_since_retarget = 0;
    std::uint64_t shares_since_retarget = 0;

    Connection(std::size_t keep_jobs, Clock::duration grace) : jobs(keep_jobs, grace) {}
};

Server::Server(const SimOptions& options)
    : options_(options),
      base_nonce_(base_nonce_of_hint(options.extranonce_hint)),
      random_(options.seed ? *options.seed : std::random_device{}()) {}

Server::~Server() = default;

bool Server::is_faulty(const Connection& c) const {
    return options_.faulty_connections == 0 || c.number <= options_.faulty_connections;
}

void Server::event(const Connection* c, const std::string& text) const {
    if (!options_.verbose) return;
    const double t = seconds_between(started_, Clock::now());
    if (c != nullptr) {
        std::fprintf(stderr, "[sim +%.3fs] conn %llu: %s\n", t,
                     static_cast<unsigned long long>(c->number), text.c_str());
    } else {
        std::fprintf(stderr, "[sim +%.3fs] %s\n", t, text.c_str());
    }
    std::fflush(stderr);
}

std::optional<std::string> Server::open() {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(options_.port);
    const int rc = ::getaddrinfo(options_.host.c_str(), service.c_str(), &hints, &found);
    if (rc != 0) return std::string("cannot resolve ") + options_.host + ": " + gai_strerror(rc);
    std::string error = "no address";
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
        Socket s(::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
        if (!s.valid()) {
            error = std::strerror(errno);
            continue;
        }
        const int on = 1;
        ::setsockopt(s.get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (options_.recv_buffer_bytes > 0) {
            // Set before listen, so that accepted sockets inherit it with a matching window.
            ::setsockopt(s.get(), SOL_SOCKET, SO_RCVBUF, &options_.recv_buffer_bytes,
                         sizeof options_.recv_buffer_bytes);
        }
        if (::bind(s.get(), a->ai_addr, a->ai_addrlen) != 0) {
            error = std::string("bind: ") + std::strerror(errno);
            continue;
        }
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        ::getsockname(s.get(), reinterpret_cast<sockaddr*>(&bound), &length);
        port_ = bound.ss_family == AF_INET6
                    ? ntohs(reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port)
                    : ntohs(reinterpret_cast<const sockaddr_in*>(&bound)->sin_port);
        listener_ = std::move(s);
        break;
    }
    ::freeaddrinfo(found);
    if (!listener_.valid()) return error;
    started_ = Clock::now();
    // A bound socket that does not listen refuses connections, as a pool that is down would.
    if (options_.refuse_for_seconds <= 0) start_listening();
    return std::nullopt;
}

void Server::start_listening() {
    if (::listen(listener_.get(), 64) == 0) {
        listening_ = true;
        event(nullptr, "listening");
    } else {
        event(nullptr, std::string("listen failed: ") + std::strerror(errno));
    }
}

Stats Server::stats_at(Clock::time_point now) const {
    Stats s = stats_;
    if (connections_with_job_ > 0) s.mining_seconds += seconds_between(mining_since_, now);
    s.run_seconds = seconds_between(started_, now);
    s.unix_time = unix_seconds();
    return s;
}

void Server::run(const std::function<bool()>& stop_requested,
                 const std::function<bool()>& summary_requested) {
    const Clock::time_point end = options_.duration_seconds > 0
                                      ? started_ + seconds(options_.duration_seconds)
                                      : Clock::time_point::max();
    const Clock::time_point listen_at = started_ + seconds(options_.refuse_for_seconds);
    std::vector<pollfd> fds;
    std::vector<Connection*> polled;
    while (!stop_requested()) {
        Clock::time_point now = Clock::now();
        if (now >= end) break;
        if (summary_requested && summary_requested()) print_summary(stats_at(now), stdout, true);
        if (!listening_ && now >= listen_at) start_listening();

        for (auto& c : connections_) tick(*c, now);
        std::erase_if(connections_, [](const std::unique_ptr<Connection>& c) {
            return c->state == Connection::State::closed;
        });

        fds.clear();
        polled.clear();
        for (auto& c : connections_) {
            short events = 0;
            if (!c->reading_paused) events |= POLLIN;
            if (!c->output.empty() && !c->hung) events |= POLLOUT;
            fds.push_back({c->socket.get(), events, 0});
            polled.push_back(c.get());
        }
        if (listening_) fds.push_back({listener_.get(), POLLIN, 0});
        const auto wait = std::min<Clock::duration>(POLL_STEP, end - now);
        const auto wait_ms = std::chrono::duration_cast<std::chrono::milliseconds>(wait).count();
        const int ready = ::poll(fds.data(), fds.size(),
                                 static_cast<int>(std::max<decltype(wait_ms)>(wait_ms, 0)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;

        now = Clock::now();
        for (std::size_t i = 0; i < polled.size(); ++i) {
            Connection& c = *polled[i];
            const short revents = fds[i].revents;
            if ((revents & POLLIN) != 0) read_from(c, now);
            if (c.state != Connection::State::closed && (revents & (POLLERR | POLLHUP)) != 0 &&
                (revents & POLLIN) == 0) {
                close_now(c, "connection failed");
            }
            if (c.state != Connection::State::closed && (revents & POLLOUT) != 0) flush(c);
        }
        if (listening_ && (fds.back().revents & POLLIN) != 0) accept_connections(now);
    }

    const Clock::time_point now = Clock::now();
    for (auto& c : connections_) {
        if (c->state != Connection::State::closed) close_now(*c, "simulator stopping");
    }
    connections_.clear();
    stats_.run_seconds = seconds_between(started_, now);
    stats_.unix_time = unix_seconds();
}

void Server::accept_connections(Clock::time_point now) {
    for (;;) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        Socket s(::accept4(listener_.get(), reinterpret_cast<sockaddr*>(&peer), &length,
                           SOCK_CLOEXEC | SOCK_NONBLOCK));
        if (!s.valid()) return;  // nothing more waiting (or a transient error)
        ++stats_.connections;
        auto c =
            std::make_unique<Connection>(options_.keep_jobs, seconds(options_.stale_grace_seconds));
        c->socket = std::move(s);
        c->number = ++connection_count_;
        c->opened = now;
        c->faulty = is_faulty(*c);
        c->target = options_.share_target;
        const int on = 1;
        ::setsockopt(c->socket.get(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        event(c.get(), "connected");
        if ((c->faulty && options_.refuse) || connections_.size() >= options_.max_connections) {
            ++stats_.refused;
            event(c.get(), "refused");
            continue;  // the socket closes here
        }
        connections_.push_back(std::move(c));
    }
}

void Server::tick(Connection& c, Clock::time_point now) {
    using State = Connection::State;
    if (c.state == State::closed) return;
    if ((c.state == State::flushing || c.state == State::lingering) && now >= c.state_deadline) {
        close_now(c, c.state == State::flushing ? "closed (peer not reading)" : "closed");
        return;
    }
    if (c.faulty && options_.close_after_seconds > 0 && !c.close_timer_done &&
        now >= c.opened + seconds(options_.close_after_seconds)) {
        c.close_timer_done = true;
        event(&c, "closing after its time");
        finish(c, now);
    }
    if (c.faulty && options_.stop_reading_after_seconds && !c.pause_done &&
        now >= c.opened + seconds(*options_.stop_reading_after_seconds)) {
        c.pause_done = true;
        c.reading_paused = true;
        c.pause_until = options_.stop_reading_for_seconds > 0
                            ? now + seconds(options_.stop_reading_for_seconds)
                            : Clock::time_point::max();
        event(&c, "stops reading");
    }
    if (c.faulty && options_.hang_after_seconds && !c.hung && c.state == State::open &&
        now >= c.opened + seconds(*options_.hang_after_seconds)) {
        hang(c, now);
    }
    if (c.reading_paused && now >= c.pause_until) {
        c.reading_paused = false;
        event(&c, "reads again");
    }
    if (c.state != State::open || !c.authorized || c.hung) return;
    if (now >= c.next_job_at) send_job(c, now);
    if (options_.set_target_interval_seconds > 0 && now >= c.next_set_target_at) {
        send_set_target(c, now);
    }
    if (options_.shares_per_second > 0 && now >= c.retarget_at) retarget(c, now);
    flush(c);
}

void Server::read_from(Connection& c, Clock::time_point now) {
    char buffer[RECEIVE_CHUNK];
    for (int round = 0; round < 16 && c.state != Connection::State::closed; ++round) {
        const ssize_t n = ::recv(c.socket.get(), buffer, sizeof buffer, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) close_now(c, "read error");
            return;
        }
        if (n == 0) {
            close_now(c, "peer closed");
            return;
        }
        if (c.state != Connection::State::open) continue;  // closing: read only to see the end
        c.input.append(buffer, static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (std::size_t lf; c.state == Connection::State::open &&
                             (lf = c.input.find('\n', start)) != std::string::npos;
             start = lf + 1) {
            const std::string line = c.input.substr(start, lf - start);
            handle_line(c, line, now);
        }
        if (c.state == Connection::State::closed) return;
        c.input.erase(0, std::min(start, c.input.size()));
        if (c.input.size() > MAX_REQUEST_LINE) {
            ++stats_.malformed_lines;
            close_now(c, "request line too long");
            return;
        }
    }
    flush(c);
}

void Server::handle_line(Connection& c, std::string_view line, Clock::time_point now) {
    ++stats_.lines_received;
    if (c.faulty && options_.silent) return;
    if (line.find_first_not_of(" \t\r") == std::string_view::npos) return;  // blank line
    const auto request = parse_json(line);
    if (!request || !request->is(JsonValue::Kind::object)) {
        ++stats_.malformed_lines;
        event(&c, "malformed line ignored");
        return;
    }
    std::string id = "null";
    if (const JsonValue* v = request->find("id"); v != nullptr) {
        if (v->is(JsonValue::Kind::number)) id = v->text;
        if (v->is(JsonValue::Kind::string)) id = json_quote(v->text);
    }
    const auto method = request->string_member("method");
    if (method == "subscribe") {
        handle_subscribe(c, id);
    } else if (method == "authorize") {
        handle_authorize(c, id, *request, now);
    } else if (method == "submit") {
        handle_submit(c, id, *request, now);
    } else {
        ++stats_.unknown_methods;
        event(&c, "unknown method ignored");
        if (method) queue_line(c, R"({"id":)" + id + R"(,"result":null,"error":"unknown method"})");
    }
}

void Server::handle_subscribe(Connection& c, const std::string& id) {
    ++stats_.subscribes;
    if (c.faulty && options_.close_during == CloseDuring::subscribe) {
        close_now(c, "closed on subscribe");
        return;
    }
    event(&c, "subscribe");
    queue_line(c, R"({"id":)" + id + R"(,"result":{"session_id":)" +
                      json_quote("sim-" + std::to_string(c.number)) + R"(,"extranonce_hint":)" +
                      json_quote(options_.extranonce_hint) + "}}");
}

namespace {

WorkerKind classify_worker(const std::string& name, const SimOptions& options) {
    if (options.worker && name == *options.worker) return WorkerKind::user;
    const bool devfee = options.devfee_worker ? name == *options.devfee_worker
                                              : name.size() > 7 && name.ends_with(".devfee");
    if (devfee) return WorkerKind::devfee;
    if (!options.worker && !name.empty()) return WorkerKind::user;
    return WorkerKind::unknown;
}

}  // namespace

void Server::handle_authorize(Connection& c, const std::string& id, const JsonValue& request,
                              Clock::time_point now) {
    ++stats_.authorizes;
    if (c.faulty && options_.close_during == CloseDuring::authorize) {
        close_now(c, "closed on authorize");
        return;
    }
    const JsonValue* params = request.find("params");
    const auto worker = params != nullptr ? params->string_member("worker") : std::nullopt;
    if (!worker || classify_worker(*worker, options_) == WorkerKind::unknown) {
        ++stats_.authorize_rejected;
        event(&c, "authorize refused");
        queue_line(c, R"({"id":)" + id + R"(,"result":false,"error":"unknown worker"})");
        return;
    }
    event(&c, "authorized " + *worker);
    queue_line(c, R"({"id":)" + id + R"(,"result":true,"error":null})");
    if (!c.authorized) {
        c.authorized = true;
        c.authorized_worker = *worker;
        send_job(c, now);
        c.next_set_target_at = now + seconds(options_.set_target_interval_seconds);
        c.retarget_from = now;
        c.retarget_at = now + VARDIFF_FIRST_LOOK;
    }
}

void Server::handle_submit(Connection& c, const std::string& id, const JsonValue& request,
                           Clock::time_point now) {
    ++stats_.submits;
    const JsonValue* params = request.find("params");
    const auto worker = params != nullptr ? params->string_member("worker") : std::nullopt;
    const auto job_id = params != nullptr ? params->string_member("job_id") : std::nullopt;
    const auto nonce = params != nullptr ? params->string_member("nonce") : std::nullopt;
    if (!worker || !job_id || !nonce) {
        ++stats_.rejected_malformed;
        ++stats_.invalid;
        event(&c, "submit id=" + id + " malformed -> rejected");
        queue_line(c, R"({"id":)" + id + R"(,"result":false,"error":"malformed submit"})");
        return;
    }
    const WorkerKind kind = classify_worker(*worker, options_);
    const ShareCheck check =
        c.jobs.check(*job_id, *nonce, kind != WorkerKind::unknown, last_job_sequence_, now);
    stats_.count_verdict(check.verdict);
    if (check.stale) ++stats_.stale;
    if (check.invalid) ++stats_.invalid;
    WorkerCounts& counts = stats_.worker(*worker);
    std::string outcome;
    if (check.verdict == ShareVerdict::accepted) {
        ++(kind == WorkerKind::devfee ? stats_.accepted_devfee : stats_.accepted);
        ++counts.accepted;
        if (c.authorized) ++stats_.worker(c.authorized_worker).connection_accepted;
        stats_.accepted_work += check.work;
        c.work_since_retarget += check.work;
        ++c.shares_since_retarget;
        stats_.count_accepted_window(nonce_window(check.nonce, base_nonce_));
        outcome = "accepted";
        queue_line(c, R"({"id":)" + id + R"(,"result":true,"error":null})");
    } else {
        ++counts.rejected;
        const std::string error(verdict_error(check.verdict));
        outcome = "rejected: " + error;
        queue_line(c, R"({"id":)" + id + R"(,"result":false,"error":)" + json_quote(error) + "}");
    }
    if (options_.verbose) {
        event(&c, "submit id=" + id + " worker=" + json_quote(*worker) + " job=" +
                      json_quote(*job_id) + " nonce=" + json_quote(*nonce) + " -> " + outcome +
                      (check.stale ? " (stale)" : "") + (check.invalid ? " (invalid)" : ""));
    }
}

void Server::send_job(Connection& c, Clock::time_point now) {
    Job job;
    job.sequence = ++last_job_sequence_;
    job.id = job_id_for(job.sequence);
    job.height = FIRST_HEIGHT + job.sequence;
    for (auto& b : job.prefix) b = static_cast<std::uint8_t>(random_() & 0xFF);
    job.target = c.target;
    const Job& stored = c.jobs.add_job(std::move(job), now);
    ++stats_.jobs;
    c.next_job_at = now + seconds(options_.job_interval_seconds);
    mark_has_job(c, true, now);

    const bool first = !c.first_job_sent;
    c.first_job_sent = true;
    const std::string line = R"({"method":"notify","params":{"job_id":)" + json_quote(stored.id) +
                             R"(,"header_prefix":")" + encode_hex(stored.prefix) +
                             R"(","share_target":")" + encode_hex(stored.target) +
                             R"(","height":)" + std::to_string(stored.height) + "}}";
    event(&c, "job " + stored.id);
    if (first && c.faulty && options_.invalid_utf8) {
        queue_line(c, "{\"method\":\"notify\",\"params\":{\"job_id\":\"\xff\xfe\xc0\xaf\"}}",
                   false);
    }
    if (first && c.faulty && options_.close_mid_line) {
        OutItem half;
        half.text = line.substr(0, line.size() / 2);
        c.queued_bytes += half.text.size();
        c.output.push_back(std::move(half));
        finish(c, now);
        return;
    }
    queue_line(c, line);
    if (!first || !c.faulty || c.state != Connection::State::open || c.muted) return;
    if (options_.verdict_burst > 0) {
        OutItem burst;
        burst.verdicts_left = options_.verdict_burst;
        burst.next_verdict_id = FIRST_BURST_ID;
        c.output.push_back(std::move(burst));
        c.lines_sent += options_.verdict_burst;
    }
    if (options_.long_line_mib > 0) {
        OutItem long_line;
        long_line.text = R"({"method":"notify","params":{"job_id":")";
        long_line.filler_left = options_.long_line_mib * 1024 * 1024 - long_line.text.size();
        c.output.push_back(std::move(long_line));
        c.muted = true;  // the line never ends: nothing may follow it
    }
}

void Server::send_set_target(Connection& c, Clock::time_point now) {
    c.next_set_target_at = now + seconds(options_.set_target_interval_seconds);
    const Target target = options_.set_target.value_or(options_.share_target);
    if (!c.jobs.set_target(target, now)) return;
    ++stats_.set_targets;
    event(&c, "set_target");
    queue_line(
        c, R"({"method":"set_target","params":{"share_target":")" + encode_hex(target) + "\"}}");
}

void Server::hang(Connection& c, Clock::time_point now) {
    c.hung = true;
    c.reading_paused = true;
    c.pause_until = Clock::time_point::max();
    mark_has_job(c, false, now);  // nothing it mines from here on reaches the pool
    ++stats_.hung_connections;
    event(&c, "hangs: passes nothing either way from now on");
}

// Vardiff's look at the connection: a new target for its current and next jobs when the rate
// of its shares is too far from the aim.
void Server::retarget(Connection& c, Clock::time_point now) {
    const VardiffWindow window{c.work_since_retarget, c.shares_since_retarget,
                               seconds_between(c.retarget_from, now)};
    c.retarget_at = now + VARDIFF_INTERVAL;
    c.retarget_from = now;
    c.work_since_retarget = 0;
    c.shares_since_retarget = 0;
    const auto bits =
        vardiff_zero_bits(leading_zero_bits(c.target), window, options_.shares_per_second);
    if (!bits) return;
    c.target = target_with_zero_bits(*bits);
    if (!c.jobs.set_target(c.target, now)) return;
    ++stats_.set_targets;
    event(&c, "vardiff: " + std::to_string(*bits) + " zero bits");
    queue_line(
        c, R"({"method":"set_target","params":{"share_target":")" + encode_hex(c.target) + "\"}}");
}

void Server::queue_line(Connection& c, std::string line, bool with_junk) {
    if (c.state != Connection::State::open || c.muted || c.hung) return;
    const bool limited = c.faulty && options_.close_after_lines > 0;
    if (limited && c.lines_sent >= options_.close_after_lines) return;
    line += '\n';
    c.queued_bytes += line.size();
    c.output.push_back(OutItem{std::move(line)});
    ++c.lines_sent;
    if (c.queued_bytes > MAX_QUEUED_BYTES) {
        close_now(c, "peer not reading, queue full");
        return;
    }
    if (limited && c.lines_sent >= options_.close_after_lines) {
        event(&c, "closing after its lines");
        finish(c, Clock::now());
        return;
    }
    if (!with_junk || !c.faulty) return;
    if (options_.garbage) {
        queue_line(c, JUNK_LINES[random_() % JUNK_LINES.size()], false);
    }
    if (options_.binary_garbage) {
        std::string junk(1 + random_() % 256, '\0');
        for (char& ch : junk) {
            ch = static_cast<char>(random_() & 0xFF);
            if (ch == '\n') ch = '\x80';
        }
        queue_line(c, std::move(junk), false);
    }
}

void Server::flush(Connection& c) {
    if (c.hung) return;
    for (int round = 0; round < 64 && !c.output.empty(); ++round) {
        OutItem& item = c.output.front();
        if (item.sent == item.text.size()) {
            c.queued_bytes -= std::min(c.queued_bytes, item.text.size());
            item.text.clear();
            item.sent = 0;
            if (item.verdicts_left > 0) {
                const std::uint64_t count = std::min(item.verdicts_left, VERDICTS_PER_CHUNK);
                for (std::uint64_t i = 0; i < count; ++i) {
                    item.text += R"({"id":)" + std::to_string(item.next_verdict_id++) +
                                 R"(,"result":true,"error":null})" + "\n";
                }
                item.verdicts_left -= count;
            } else if (item.filler_left > 0) {
                const std::uint64_t count = std::min(item.filler_left, FILLER_CHUNK);
                item.text.assign(static_cast<std::size_t>(count), 'a');
                item.filler_left -= count;
            } else {
                c.output.pop_front();
            }
            continue;
        }
        const ssize_t n = ::send(c.socket.get(), item.text.data() + item.sent,
                                 item.text.size() - item.sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) return;
            close_now(c, "write error");
            return;
        }
        item.sent += static_cast<std::size_t>(n);
    }
    if (c.output.empty() && c.state == Connection::State::flushing) {
        // Half-close: the peer reads everything sent, then the end of the stream.
        ::shutdown(c.socket.get(), SHUT_WR);
        c.state = Connection::State::lingering;
        c.state_deadline = Clock::now() + LINGER_LIMIT;
        c.reading_paused = false;
    }
}

void Server::finish(Connection& c, Clock::time_point now) {
    if (c.state != Connection::State::open) return;
    c.state = Connection::State::flushing;
    c.state_deadline = now + FLUSH_LIMIT;
    mark_has_job(c, false, now);
    flush(c);
}

void Server::close_now(Connection& c, const char* why) {
    if (c.state == Connection::State::closed) return;
    mark_has_job(c, false, Clock::now());
    c.state = Connection::State::closed;
    c.output.clear();
    c.input.clear();
    c.socket.reset();
    event(&c, why);
}

void Server::mark_has_job(Connection& c, bool has_job, Clock::time_point now) {
    if (c.has_job == has_job) return;
    c.has_job = has_job;
    if (has_job) {
        if (connections_with_job_++ == 0) mining_since_ = now;
    } else if (--connections_with_job_ == 0) {
        stats_.mining_seconds += seconds_between(mining_since_, now);
    }
}

}  // namespace vl::sim
