// The member extractors and handle_line on arbitrary pool lines. Each extractor is checked
// against a plain reading of its rule, and handle_line against what the extractors say the line
// is, on the real shared objects of a session whose job slot the input may leave full or empty.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "pool/fields.h"
#include "pool/handle_line.h"

namespace vl {
namespace {

// Every key the session and handle_line look for, and one the pool never sends.
constexpr std::string_view KEYS[] = {
    "method", "job_id", "header_prefix",   "share_target", "height", "id",
    "result", "error",  "extranonce_hint", "session_id",   ""};

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// raw_value by its rule: after the first quoted key, the first colon; the rest of the line
// without leading white space.
std::optional<std::string_view> reference_raw_value(std::string_view line, std::string_view key) {
    const std::string pattern = "\"" + std::string(key) + "\"";
    const std::size_t at = line.find(pattern);
    if (at == std::string_view::npos) return std::nullopt;
    const std::size_t colon = line.find(':', at + pattern.size());
    if (colon == std::string_view::npos) return std::nullopt;
    return trim_leading_white_space(line.substr(colon + 1));
}

// The leading digit run as a number, by schoolbook arithmetic in 128 bits.
std::optional<std::uint64_t> reference_number(std::string_view raw) {
    std::size_t digits = 0;
    unsigned __int128 value = 0;
    bool too_large = false;
    while (digits < raw.size() && is_digit(raw[digits])) {
        value = value * 10 + static_cast<unsigned>(raw[digits] - '0');
        if (value > UINT64_MAX) too_large = true;
        if (too_large) value = 0;  // keeps the product bounded; the run stays too large
        ++digits;
    }
    if (digits == 0 || too_large) return std::nullopt;
    return static_cast<std::uint64_t>(value);
}

std::string_view strip_0x(std::string_view text) {
    while (text.size() >= 2 && text[0] == '0' && text[1] == 'x') text.remove_prefix(2);
    return text;
}

// parse_hex_u64 through std::from_chars, which reads hex digits only (no sign, no prefix).
std::uint64_t reference_parse_hex(std::string_view text) {
    text = strip_0x(text);
    if (text.size() >= 2 && text.front() == '+') text.remove_prefix(1);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

// hex_field's decoding, pair by pair through std::from_chars.
std::optional<std::vector<std::uint8_t>> reference_hex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < digits.size(); i += 2) {
        std::uint8_t byte = 0;
        const char* first = digits.data() + i;
        const auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        if (error != std::errc() || end != first + 2 || first[0] == '+' || first[0] == '-') {
            return std::nullopt;
        }
        bytes.push_back(byte);
    }
    return bytes;
}

void check_extractors(std::string_view line, std::string_view key) {
    const auto raw = raw_value(line, key);
    const auto expected_raw = reference_raw_value(line, key);
    FUZZ_CHECK(raw.has_value() == expected_raw.has_value());
    if (raw) {
        FUZZ_CHECK(*raw == *expected_raw);
        // A view into the line that runs to its end.
        FUZZ_CHECK(raw->data() >= line.data() &&
                   raw->data() + raw->size() == line.data() + line.size());
    }

    const auto text = string_field(line, key);
    if (!raw || raw->empty() || raw->front() != '"' ||
        raw->find('"', 1) == std::string_view::npos) {
        FUZZ_CHECK(!text);
    } else {
        FUZZ_CHECK(text && *text == raw->substr(1, raw->find('"', 1) - 1));
        FUZZ_CHECK(text->find('"') == std::string::npos);
    }

    const auto number = number_field(line, key);
    FUZZ_CHECK(number == (raw ? reference_number(*raw) : std::nullopt));

    const auto bytes = hex_field(line, key);
    const auto expected_bytes =
        text ? reference_hex(strip_0x(trim_white_space(*text))) : std::nullopt;
    FUZZ_CHECK(bytes == expected_bytes);
    if (bytes) FUZZ_CHECK(to_hex(*bytes).size() == 2 * bytes->size());
}

void check_helpers(std::string_view line) {
    FUZZ_CHECK(parse_hex_u64(line) == reference_parse_hex(line));

    const auto flag = result_flag(line);
    const auto raw = raw_value(line, "result");
    const std::optional<bool> expected_flag = !raw                       ? std::nullopt
                                              : raw->starts_with("true") ? std::optional<bool>(true)
                                              : raw->starts_with("false")
                                                  ? std::optional<bool>(false)
                                                  : std::nullopt;
    FUZZ_CHECK(flag == expected_flag);

    const std::string_view trimmed = trim_white_space(line);
    FUZZ_CHECK(trim_white_space(trimmed) == trimmed);
    FUZZ_CHECK(trimmed.data() >= line.data() &&
               trimmed.data() + trimmed.size() <= line.data() + line.size());

    const auto bytes = reinterpret_cast<const std::uint8_t*>(line.data());
    const std::string hex = to_hex(std::span(bytes, line.size()));
    FUZZ_CHECK(hex.size() == 2 * line.size());
    FUZZ_CHECK(hex_field("{\"k\":\"" + hex + "\"}", "k") ==
               std::vector<std::uint8_t>(bytes, bytes + line.size()));
}

std::optional<Hash256> as_target(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes || bytes->size() != HASH_SIZE) return std::nullopt;
    Hash256 target;
    std::copy(bytes->begin(), bytes->end(), target.begin());
    return target;
}

bool same_job(const std::optional<PoolJob>& a, const std::optional<PoolJob>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->job_id == b->job_id && a->share_target == b->share_target &&
                  a->header_prefix == b->header_prefix && a->zero_bits == b->zero_bits);
}

// handle_line against what the extractors make of the line.
void check_handle_line(SessionShared& shared, std::string_view line, bool start_with_job) {
    if (start_with_job) {
        PoolJob job;
        job.job_id = "present";
        job.share_target.fill(0x0f);
        job.zero_bits = leading_zero_bits(job.share_target);
        shared.job.replace_job(job);
    } else {
        shared.job.clear_job();
    }
    const std::optional<PoolJob> before = shared.job.copy_job();
    const std::uint64_t accepted = shared.status.accepted.load();
    const std::uint64_t rejected = shared.status.rejected.load();
    const std::uint64_t low_diff = shared.status.low_diff_rejects.load();

    handle_line(shared, line);

    const std::optional<PoolJob> after = shared.job.copy_job();
    const std::uint64_t accepted_delta = shared.status.accepted.load() - accepted;
    const std::uint64_t rejected_delta = shared.status.rejected.load() - rejected;
    const std::uint64_t low_diff_delta = shared.status.low_diff_rejects.load() - low_diff;

    std::optional<PoolJob> expected_job = before;
    std::uint64_t expected_accepted = 0;
    std::uint64_t expected_rejected = 0;
    const auto method = string_field(line, "method");
    if (method == "notify") {
        const auto prefix = hex_field(line, "header_prefix");
        const auto target = as_target(hex_field(line, "share_target"));
        if (prefix && prefix->size() == HEADER_PREFIX_SIZE && target) {
            PoolJob job;
            job.job_id = string_field(line, "job_id").value_or("");
            std::copy(prefix->begin(), prefix->end(), job.header_prefix.begin());
            job.share_target = *target;
            job.zero_bits = leading_zero_bits(*target);
            expected_job = job;
        }
    } else if (method == "set_target") {
        const auto target = as_target(hex_field(line, "share_target"));
        if (target && expected_job) {
            expected_job->share_target = *target;
            expected_job->zero_bits = leading_zero_bits(*target);
        }
    } else if (!method && number_field(line, "id")) {
        if (result_flag(line) == true) {
            expected_accepted = 1;
        } else if (raw_value(line, "error")) {
            expected_rejected = 1;
        }
    }
    FUZZ_CHECK(same_job(after, expected_job));
    FUZZ_CHECK(accepted_delta == expected_accepted);
    FUZZ_CHECK(rejected_delta == expected_rejected);
    FUZZ_CHECK(low_diff_delta ==
               (expected_rejected == 1 && mentions_low_difficulty(line) ? 1u : 0u));
}

}  // namespace
}  // namespace vl

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    vl::fuzz::silence_stdout();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static vl::JobSlot job;
    static vl::PoolLink link;
    static vl::MinerStatus status("w.rig", "d.devfee", {"card"});
    static vl::SessionShared shared{job, link, status};
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    for (const std::string_view key : vl::KEYS) vl::check_extractors(line, key);
    vl::check_helpers(line);
    vl::check_handle_line(shared, line, size % 2 == 0);
    return 0;
}
