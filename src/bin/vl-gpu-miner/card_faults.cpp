#include "bin/vl-gpu-miner/card_faults.h"

#include <charconv>

namespace vl {
namespace {

template <class T>
bool parse_number(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

}  // namespace

Result<CardFault> parse_card_fault(std::string_view text) {
    const Error malformed{"expected K:N, K:N:lost or K:N:hang, got \"" + std::string(text) + "\""};
    const std::size_t first = text.find(':');
    if (first == std::string_view::npos) return malformed;
    std::string_view rest = text.substr(first + 1);
    const std::size_t second = rest.find(':');
    const std::string_view kind =
        second == std::string_view::npos ? std::string_view("lost") : rest.substr(second + 1);
    if (second != std::string_view::npos) rest = rest.substr(0, second);

    CardFault fault;
    if (!parse_number(text.substr(0, first), fault.card) ||
        !parse_number(rest, fault.after_batches)) {
        return malformed;
    }
    if (kind == "lost") {
        fault.point = gpu::FailurePoint::wait;
    } else if (kind == "hang") {
        fault.point = gpu::FailurePoint::hang;
    } else {
        return malformed;
    }
    return fault;
}

}  // namespace vl
