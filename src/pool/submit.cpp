#include "pool/submit.h"

#include <array>

#include "base/console.h"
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

std::string submit_request(std::uint64_t id, std::string_view worker, std::string_view job_id,
                           std::uint64_t nonce) {
    return R"({"id":)" + std::to_string(id) + R"(,"method":"submit","params":{"worker":")" +
           std::string(worker) + R"(","job_id":")" + std::string(job_id) + R"(","nonce":")" +
           nonce_hex(nonce) + R"("}})";
}

void submit_share(PoolLink& link, MinerStatus& status, std::uint64_t card_index,
                  std::uint64_t nonce, std::string_view job_id,
                  std::optional<std::uint64_t> connection) {
    const std::uint64_t position = link.verified_shares.fetch_add(1) + 1;
    const bool devfee = position % DEVFEE_INTERVAL == 0;
    const std::uint64_t id = link.next_submit_id.fetch_add(1);
    const std::string& worker = devfee ? status.devfee_worker : status.worker;
    const std::string card = "[gpu" + std::to_string(card_index) + "] ";

    const std::string line = submit_request(id, worker, job_id, nonce);
    // Remembered before the send: the verdict can come back before send_line returns.
    link.remember_submit(id, card_index);
    if (connection ? link.send_line_on(*connection, line) : link.send_line(line)) {
        status.submitted.fetch_add(1);
        if (card_index < status.card_count()) status.card(card_index).submitted.fetch_add(1);
        log_line(card + "SUBMIT id=" + std::to_string(id) + " " + (devfee ? "[devfee]" : "") +
                 " nonce=" + nonce_hex(nonce) + " job=" + shown_field(job_id));
    } else {
        link.take_submit(id);
        status.dropped.fetch_add(1);
        log_line(card + "submit dropped (disconnected) nonce=" + nonce_hex(nonce));
    }
}

}  // namespace vl
