#include "pool/session.h"

#include <fcntl.h>

#include <cerrno>
#include <system_error>

#include "base/console.h"
#include "base/terminal_text.h"
#include "net/connect.h"
#include "net/connection_options.h"
#include "pool/fields.h"
#include "pool/handle_line.h"
#include "pool/line_reader.h"
#include "pool/pool_timeout.h"

namespace vl {
namespace {

// The pool identifies the miner by its worker name alone; the password is a placeholder that
// the deployment sets (VL_POOL_PASSWORD, "x" unless configured otherwise).
constexpr std::string_view AUTHORIZE_PASS = VL_POOL_PASSWORD;

std::string subscribe_request(std::string_view agent) {
    return R"({"id":1,"method":"subscribe","params":{"agent":")" + std::string(agent) + R"("}})";
}

std::string authorize_request(std::string_view worker) {
    return R"({"id":2,"method":"authorize","params":{"worker":")" + std::string(worker) +
           R"(","pass":")" + std::string(AUTHORIZE_PASS) + R"("}})";
}

// The session's reading side: its reader and, with --pool-timeout, the watch the reader asks
// before each wait.
struct Reading {
    LineReader reader;
    std::optional<PoolTimeout> timeout;

    // The reason the session returns: the watch's when it ended the reading, else the phase's.
    std::string ended(std::string_view phase_reason) const {
        return timeout && timeout->expired() ? timeout->reason() : std::string(phase_reason);
    }
};

// The reason a session returns is the short one; the status keeps what ended the reading.
bool read_a_line(SessionShared& shared, Reading& reading, ReadResult& read) {
    read = reading.reader.read_line();
    if (read.status == ReadStatus::line) {
        if (reading.timeout) reading.timeout->note_line();
        return true;
    }
    shared.status.note_read_end(read_end_detail(read));
    return false;
}

// What a refused worker is told: the verdict's error text, or the whole line without one.
std::string refusal_text(std::string_view line) {
    if (auto text = string_field(line, "error")) return *std::move(text);
    const auto error = raw_value(line, "error");
    if (error && *error != "null") return std::string(*error);
    return std::string(trim_white_space(line));
}

// Reads until the subscribe response; false when the stream ends or fails first.
bool await_subscribe_response(SessionShared& shared, Reading& reading) {
    for (;;) {
        ReadResult read;
        if (!read_a_line(shared, reading, read)) return false;
        const auto hint = string_field(read.line, "extranonce_hint");
        if (!hint) {
            handle_line(shared, read.line);
            continue;
        }
        const std::uint64_t base = parse_hex_u64(*hint);
        shared.job.base_nonce.store(base);
        const std::string session = string_field(read.line, "session_id").value_or("");
        log_line("SUBSCRIBED session=" + shown_field(session) + " extranonce_hint=" +
                 shown_field(*hint) + " -> base_nonce=" + std::to_string(base));
        shared.status.note_subscribed();
        if (reading.timeout) reading.timeout->note_answered();
        return true;
    }
}

// Reads until the authorize response (the line with "id" 2); false when the stream ends or
// fails first. A refusal is only logged and noted: the session goes on.
bool await_authorize_response(SessionShared& shared, Reading& reading) {
    for (;;) {
        ReadResult read;
        if (!read_a_line(shared, reading, read)) return false;
        if (number_field(read.line, "id") != 2u) {
            handle_line(shared, read.line);
            continue;
        }
        if (result_flag(read.line) == true) {
            log_line("AUTHORIZED worker=" + shared.status.worker);
            shared.status.note_authorization(true, {});
        } else {
            log_line("AUTHORIZE response (non-true): " + std::string(trim_white_space(read.line)));
            shared.status.note_authorization(false, refusal_text(read.line));
        }
        if (reading.timeout) reading.timeout->note_answered();
        return true;
    }
}

// Sends a request of the session's own, the watch told that it waits for its answer.
bool send_request(SessionShared& shared, Reading& reading, std::string_view name,
                  std::string_view request) {
    if (reading.timeout) reading.timeout->note_request(name);
    return shared.link.send_line(request);
}

}  // namespace

std::string run_session(SessionShared& shared, std::string_view host, std::uint16_t port,
                        std::string_view agent, std::optional<std::chrono::seconds> pool_timeout) {
    shared.status.note_pool_address(host, port);
    log_line("connecting to " + std::string(host) + ":" + std::to_string(port) + " ...");
    auto connection = connect_tcp(host, port);
    if (!connection) return "connect: " + connection.error().message;
    return run_connected_session(shared, std::move(connection).value(), agent, pool_timeout);
}

std::string run_connected_session(SessionShared& shared, FileDescriptor connection,
                                  std::string_view agent,
                                  std::optional<std::chrono::seconds> pool_timeout) {
    set_connection_options(connection.get(), RECEIVE_TIMEOUT_SECONDS);
    // The receiving handle; descriptors 0..2 stay clear of sockets.
    const int duplicate = ::fcntl(connection.get(), F_DUPFD_CLOEXEC, 3);
    if (duplicate < 0) return "clone: " + std::generic_category().message(errno);
    Reading reading{LineReader{FileDescriptor(duplicate)}, std::nullopt};
    // Runs before the reader closes it, and frees a submission blocked in its send.
    const ShutdownOnExit shutdown_on_exit(duplicate);
    shared.status.note_connected(shared.link.store_writer(std::move(connection)));
    shared.job.clear_job();
    shared.status.note_no_job();
    if (pool_timeout) {
        reading.timeout.emplace(*pool_timeout, shared.status);
        reading.reader.set_watch([&timeout = *reading.timeout] { return timeout.look(); });
    }

    if (!send_request(shared, reading, "subscribe", subscribe_request(agent))) {
        return "subscribe write failed";
    }
    if (!await_subscribe_response(shared, reading)) return reading.ended("EOF during subscribe");

    if (!send_request(shared, reading, "authorize", authorize_request(shared.status.worker))) {
        return "authorize write failed";
    }
    if (!await_authorize_response(shared, reading)) return reading.ended("EOF during authorize");

    for (;;) {
        ReadResult read;
        if (!read_a_line(shared, reading, read)) {
            return reading.ended("connection closed / read error");
        }
        handle_line(shared, read.line);
    }
}

std::string read_end_detail(const ReadResult& read) {
    if (read.status == ReadStatus::end_of_stream) return "end of stream";
    switch (read.failure) {
        case ReadFailure::timed_out:
            return "receive time-out after " + std::to_string(RECEIVE_TIMEOUT_SECONDS) + " s";
        case ReadFailure::invalid_utf8:
            return "a line that is not valid UTF-8";
        case ReadFailure::too_long:
            return "a line longer than " + std::to_string(MAX_LINE_BYTES) + " bytes";
        case ReadFailure::receive_error:
            return "receive error: " + std::generic_category().message(read.error_number);
        case ReadFailure::given_up:  // the session's reason says why
        case ReadFailure::none:
            break;
    }
    return "";
}

}  // namespace vl
