#include "pool/submit.h"

#include <array>

#include "base/console.h"
#include "pool/fields.h"
#include "pool/send_line.h"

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

void submit_share(MinerShared& shared, std::uint64_t card_index, std::uint64_t nonce,
                  std::string_view job_id, std::optional<std::uint64_t> connection) {
    const std::uint64_t position = shared.verified_shares.fetch_add(1) + 1;
    const bool devfee = position % DEVFEE_INTERVAL == 0;
    const std::uint64_t id = shared.next_submit_id.fetch_add(1);
    const std::string& worker = devfee ? shared.devfee_worker : shared.worker;
    const std::string card = "[gpu" + std::to_string(card_index) + "] ";

    const std::string line = submit_request(id, worker, job_id, nonce);
    // Remembered before the send: the verdict can come back before send_line returns.
    shared.remember_submit(id, card_index);
    if (connection ? send_line_on(shared, *connection, line) : send_line(shared, line)) {
        shared.submitted.fetch_add(1);
        if (card_index < shared.card_count()) shared.card(card_index).submitted.fetch_add(1);
        log_line(card + "SUBMIT id=" + std::to_string(id) + " " + (devfee ? "[devfee]" : "") +
                 " nonce=" + nonce_hex(nonce) + " job=" + std::string(job_id));
    } else {
        shared.take_submit(id);
        shared.dropped.fetch_add(1);
        log_line(card + "submit dropped (disconnected) nonce=" + nonce_hex(nonce));
    }
}

}  // namespace vl
