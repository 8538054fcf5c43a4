#include "pool/submit.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "base/console.h"
#include "base/digits.h"
#include "base/terminal_text.h"
#include "pool/fields.h"

namespace vl {

std::string nonce_hex(std::uint64_t nonce) {
    std::array<std::uint8_t, 8> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(nonce >> (8 * i));
    }
    return to_hex(bytes);
}

namespace {

// The length of the valid JSON escape at text[i] (a backslash), or 0 when it starts none.
std::size_t escape_length(std::string_view text, std::size_t i) {
    if (i + 1 >= text.size()) return 0;
    switch (text[i + 1]) {
        case '"':
        case '\\':
        case '/':
        case 'b':
        case 'f':
        case 'n':
        case 'r':
        case 't':
            return 2;
        case 'u':
            return i + 6 <= text.size() &&
                           std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i + 2),
                                       text.begin() + static_cast<std::ptrdiff_t>(i + 6),
                                       is_hex_digit)
                       ? 6
                       : 0;
        default:
            return 0;
    }
}

}  // namespace

std::string json_string_text(std::string_view job_id) {
    std::string out;
    out.reserve(job_id.size());
    for (std::size_t i = 0; i < job_id.size();) {
        const char c = job_id[i];
        if (c == '\\') {
            const std::size_t length = escape_length(job_id, i);
            out += length > 0 ? job_id.substr(i, length) : std::string_view("\\\\");
            i += length > 0 ? length : 1;
            continue;
        }
        if (c == '"') {
            out += "\\\"";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            out += escape;
        } else {
            out.push_back(c);
        }
        ++i;
    }
    return out;
}

std::string submit_request(std::uint64_t id, std::string_view worker, std::string_view job_id,
                           std::uint64_t nonce) {
    return R"({"id":)" + std::to_string(id) + R"(,"method":"submit","params":{"worker":")" +
           std::string(worker) + R"(","job_id":")" + json_string_text(job_id) + R"(","nonce":")" +
           nonce_hex(nonce) + R"("}})";
}

namespace {

// Sends the line on its connection, the share in the ledger from before the send (the verdict
// can come back before send_line returns) and the card's wait for the writer noted meanwhile.
bool send_submit(PoolLink& link, MinerStatus& status, std::uint64_t card_index, std::uint64_t id,
                 std::string_view line, std::optional<std::uint64_t> connection) {
    const std::chrono::nanoseconds since = status.clock().steady();
    status.submits.remember(id, card_index, connection.value_or(link.newest_connection()), since);
    CardCounters* card = card_index < status.card_count() ? &status.card(card_index) : nullptr;
    if (card != nullptr) card->sending_since_ns.store(since.count());
    const bool sent = connection ? link.send_line_on(*connection, line) : link.send_line(line);
    if (card != nullptr) card->sending_since_ns.store(0);
    if (sent) {
        // Counted before the ledger hears of it, which a snapshot reads first.
        status.submitted.fetch_add(1);
        if (card != nullptr) (*card)[CardCounter::submitted].fetch_add(1);
        status.submits.sent(id);
    } else {
        status.submits.withdraw(id);
    }
    return sent;
}

}  // namespace

void submit_share(PoolLink& link, MinerStatus& status, std::uint64_t card_index,
                  std::uint64_t nonce, std::string_view job_id,
                  std::optional<std::uint64_t> connection) {
    const std::uint64_t position = link.verified_shares.fetch_add(1) + 1;
    const bool devfee = position % DEVFEE_INTERVAL == 0;
    const std::uint64_t id = link.next_submit_id.fetch_add(1);
    const std::string& worker = devfee ? status.devfee_worker : status.worker;
    const std::string card = "[gpu" + std::to_string(card_index) + "] ";

    const std::string line = submit_request(id, worker, job_id, nonce);
    if (!send_submit(link, status, card_index, id, line, connection)) {
        status.dropped.fetch_add(1);
        log_line(card + "submit dropped (disconnected) nonce=" + nonce_hex(nonce));
        return;
    }
    log_line(card + "SUBMIT id=" + std::to_string(id) + " " + (devfee ? "[devfee]" : "") +
             " nonce=" + nonce_hex(nonce) + " job=" + shown_field(job_id));
}

}  // namespace vl
