#include "pool/handle_line.h"

#include <algorithm>
#include <string>

#include "base/console.h"
#include "base/terminal_text.h"
#include "pool/fields.h"

namespace vl {
namespace {

std::optional<Hash256> hex_as_target(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes || bytes->size() != HASH_SIZE) return std::nullopt;
    Hash256 target;
    std::copy(bytes->begin(), bytes->end(), target.begin());
    return target;
}

void handle_notify(SessionShared& shared, std::string_view line) {
    const auto prefix = hex_field(line, "header_prefix");
    const auto target = hex_as_target(hex_field(line, "share_target"));
    if (!prefix || prefix->size() != HEADER_PREFIX_SIZE || !target) return;

    PoolJob job;
    job.job_id = string_field(line, "job_id").value_or("");
    std::copy(prefix->begin(), prefix->end(), job.header_prefix.begin());
    job.share_target = *target;
    job.zero_bits = leading_zero_bits(*target);
    const std::optional<std::uint64_t> height = number_field(line, "height");

    std::string message =
        "JOB " + shown_field(job.job_id) + " height=" + std::to_string(height.value_or(0)) +
        " zero_bits=" + std::to_string(job.zero_bits) + " share_target=" + to_hex(job.share_target);
    const std::string id = job.job_id;
    const std::uint32_t zero_bits = job.zero_bits;
    job.connection = shared.link.newest_connection();
    shared.job.replace_job(std::move(job));
    shared.status.note_job(id, height, zero_bits);
    log_line(message);
}

void handle_set_target(SessionShared& shared, std::string_view line) {
    const auto target = hex_as_target(hex_field(line, "share_target"));
    if (!target) return;
    const std::uint32_t zero_bits = leading_zero_bits(*target);
    // Before the session's first notify there is no job to retarget: the target is lost.
    if (!shared.job.retarget_job(*target, zero_bits)) return;
    shared.status.note_zero_bits(zero_bits);
    log_line("SET_TARGET zero_bits=" + std::to_string(zero_bits) +
             " share_target=" + to_hex(*target));
}

// The card that sent the request the verdict names, if it was one of ours and is remembered.
CardCounters* verdict_card(SessionShared& shared, std::uint64_t request_id) {
    const std::optional<std::uint64_t> card = shared.status.submits.take(request_id);
    if (!card || *card >= shared.status.card_count()) return nullptr;
    return &shared.status.card(*card);
}

void handle_verdict(SessionShared& shared, std::string_view line, std::uint64_t request_id) {
    MinerStatus& status = shared.status;
    if (result_flag(line) == true) {
        status.accepted.fetch_add(1);
        if (CardCounters* card = verdict_card(shared, request_id))
            (*card)[CardCounter::accepted].fetch_add(1);
        log_line("ACCEPTED  (result:true)  " + std::string(trim_white_space(line)));
    } else if (raw_value(line, "error")) {
        status.rejected.fetch_add(1);
        if (CardCounters* card = verdict_card(shared, request_id))
            (*card)[CardCounter::rejected].fetch_add(1);
        if (mentions_low_difficulty(line)) status.low_diff_rejects.fetch_add(1);
        log_line("REJECTED  " + std::string(trim_white_space(line)));
    }
}

}  // namespace

bool mentions_low_difficulty(std::string_view line) {
    // ASCII lower-casing finds the same two words as the full Unicode lower-case mapping: the
    // only non-ASCII characters that lower-case to ASCII letters are U+212A KELVIN SIGN ("k",
    // in neither word) and U+0130 (capital I with dot), which becomes "i" followed by U+0307,
    // so its "i" is never followed by the "f" or "c" that "difficult" needs. Bytes of
    // multi-byte characters are never ASCII, so they cannot take part in a match.
    std::string lower(line);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower.find("low") != std::string::npos || lower.find("difficult") != std::string::npos;
}

void handle_line(SessionShared& shared, std::string_view line) {
    const auto method = string_field(line, "method");
    if (method) {
        if (*method == "notify") {
            handle_notify(shared, line);
        } else if (*method == "set_target") {
            handle_set_target(shared, line);
        }
        return;
    }
    if (const auto id = number_field(line, "id")) handle_verdict(shared, line, *id);
}

}  // namespace vl
