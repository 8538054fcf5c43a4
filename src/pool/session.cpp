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

// The reason a session returns is the short one; the status keeps what ended the reading.
bool read_a_line(SessionShared& shared, LineReader& reader, ReadResult& read) {
    read = reader.read_line();
    if (read.status == ReadStatus::line) return true;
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
bool await_subscribe_response(SessionShared& shared, LineReader& reader) {
    for (;;) {
        ReadResult read;
        if (!read_a_line(shared, reader, read)) return false;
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
        return true;
    }
}

// Reads until the authorize response (the line with "id" 2); false when the stream ends or
// fails first. A refusal is only logged and noted: the session goes on.
bool await_authorize_response(SessionShared& shared, LineReader& reader) {
    for (;;) {
        ReadResult read;
        if (!read_a_line(shared, reader, read)) return false;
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
        return true;
    }
}

}  // namespace

std::string run_session(SessionShared& shared, std::string_view host, std::uint16_t port,
                        std::string_view agent) {
    shared.status.note_pool_address(host, port);
    log_line("connecting to " + std::string(host) + ":" + std::to_string(port) + " ...");
    auto connection = connect_tcp(host, port);
    if (!connection) return "connect: " + connection.error().message;
    return run_connected_session(shared, std::move(connection).value(), agent);
}

std::string run_connected_session(SessionShared& shared, FileDescriptor connection,
                                  std::string_view agent) {
    set_connection_options(connection.get(), RECEIVE_TIMEOUT_SECONDS);
    // The receiving handle; descriptors 0..2 stay clear of sockets.
    const int duplicate = ::fcntl(connection.get(), F_DUPFD_CLOEXEC, 3);
    if (duplicate < 0) return "clone: " + std::generic_category().message(errno);
    LineReader reader{FileDescriptor(duplicate)};
    const ShutdownOnExit shutdown_on_exit(duplicate);  // runs before the reader closes it
    shared.status.note_connected(shared.link.store_writer(std::move(connection)));
    shared.job.clear_job();
    shared.status.note_no_job();

    if (!shared.link.send_line(subscribe_request(agent))) return "subscribe write failed";
    if (!await_subscribe_response(shared, reader)) return "EOF during subscribe";

    if (!shared.link.send_line(authorize_request(shared.status.worker))) {
        return "authorize write failed";
    }
    if (!await_authorize_response(shared, reader)) return "EOF during authorize";

    for (;;) {
        ReadResult read;
        if (!read_a_line(shared, reader, read)) return "connection closed / read error";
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
        case ReadFailure::none:
            break;
    }
    return "";
}

}  // namespace vl
