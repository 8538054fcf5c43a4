#include "bin/vl-gpu-miner/card_faults.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace vl {
namespace {

template <class T>
bool parse_number(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// "lost|hang|...": the kinds a fault may name.
std::string fault_kind_names() {
    std::string names;
    for (const gpu::FaultKind& kind : gpu::FAULT_KINDS) {
        if (!names.empty()) names += '|';
        names += kind.name;
    }
    return names;
}

// The text's fields between colons.
std::vector<std::string_view> fields_of(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t colon = text.find(':');
        fields.push_back(text.substr(0, colon));
        if (colon == std::string_view::npos) return fields;
        text.remove_prefix(colon + 1);
    }
}

std::optional<CardFault> parse_one(std::string_view text) {
    const std::vector<std::string_view> fields = fields_of(text);
    if (fields.size() < 2 || fields.size() > 4) return std::nullopt;
    CardFault fault;
    if (!parse_number(fields[0], fault.card)) return std::nullopt;
    if (!fields[1].empty() && fields[1].back() == 's') {
        std::uint64_t seconds = 0;
        if (!parse_number(fields[1].substr(0, fields[1].size() - 1), seconds)) return std::nullopt;
        fault.after_seconds = seconds;
    } else if (!parse_number(fields[1], fault.after_batches)) {
        return std::nullopt;
    }
    if (fields.size() >= 3) {
        fault.point = gpu::fault_kind_named(fields[2]);
        if (fault.point == gpu::FailurePoint::none) return std::nullopt;
    }
    if (fields.size() == 4 && !parse_number(fields[3], fault.failing_openings)) {
        return std::nullopt;
    }
    return fault;
}

}  // namespace

Result<std::vector<CardFault>> parse_card_faults(std::string_view text) {
    std::vector<CardFault> faults;
    std::vector<std::size_t> seen_cards;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view item = text.substr(0, comma);
        const auto fault = parse_one(item);
        if (!fault) {
            return Error{"expected K:N[s][:" + fault_kind_names() +
                         "[:M]], comma-separated, got \"" + std::string(item) + "\""};
        }
        const bool card_seen =
            std::find(seen_cards.begin(), seen_cards.end(), fault->card) != seen_cards.end();
        if (fault->at_self_check() && card_seen) {
            return Error{"only a card's first fault may be at its self-check (N 0), got \"" +
                         std::string(item) + "\""};
        }
        seen_cards.push_back(fault->card);
        faults.push_back(*fault);
        if (comma == std::string_view::npos) return faults;
        text.remove_prefix(comma + 1);
    }
}

Result<RecoveryWaits> parse_recovery_waits(std::string_view text) {
    const Error invalid{"expected MS or MS,K:MS,... (milliseconds, for every card and for card K)"};
    RecoveryWaits waits;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::vector<std::string_view> fields = fields_of(text.substr(0, comma));
        std::uint64_t ms = 0;
        if (fields.size() == 1 && !waits.every && waits.cards.empty() &&
            parse_number(fields[0], ms)) {
            waits.every = std::chrono::milliseconds(ms);
        } else if (std::size_t card = 0; fields.size() == 2 && parse_number(fields[0], card) &&
                                         parse_number(fields[1], ms)) {
            waits.cards.emplace_back(card, std::chrono::milliseconds(ms));
        } else {
            return invalid;
        }
        if (comma == std::string_view::npos) return waits;
        text.remove_prefix(comma + 1);
    }
}

std::optional<CardFault> self_check_fault(const std::vector<CardFault>& faults,
                                          std::size_t position) {
    for (const CardFault& fault : faults) {
        if (fault.card == position) {
            return fault.at_self_check() ? std::optional(fault) : std::nullopt;
        }
    }
    return std::nullopt;
}

std::deque<CardFault> mining_faults(const std::vector<CardFault>& faults, std::size_t position) {
    std::deque<CardFault> mine;
    for (const CardFault& fault : faults) {
        if (fault.card == position && !fault.at_self_check()) mine.push_back(fault);
    }
    return mine;
}

Result<BatchOutcome> FaultyCard::run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                           std::uint64_t base_nonce, std::uint32_t threads,
                                           std::uint32_t iters) {
    const bool due =
        !faults_.empty() &&
        (faults_.front().after_seconds ? card_.options().clock->steady() - opened_ >=
                                             std::chrono::seconds(*faults_.front().after_seconds)
                                       : batches_ == faults_.front().after_batches);
    ++batches_;
    if (due) {
        const CardFault fault = faults_.front();
        faults_.pop_front();
        failing_openings_ = fault.failing_openings;
        opening_failure_ = fault.point;
        injector_.fail_next_run(fault.point);
    }
    return card_.run_batch(header, zero_bits, base_nonce, threads, iters);
}

Result<void> FaultyCard::reopen() {
    batches_ = 0;
    opened_ = card_.options().clock->steady();
    if (failing_openings_ == 0) return card_.reopen();
    --failing_openings_;
    // The opening's self-check is its first run; an opening that never got that far passes
    // nothing on to the next.
    injector_.fail_next_run(opening_failure_);
    Result<void> reopened = card_.reopen();
    injector_.fail_next_run(gpu::FailurePoint::none);
    return reopened;
}

CardOptions InjectedCardFaults::options_for(std::size_t position, const Clock& clock) {
    CardOptions options;
    options.clock = &clock;
    const bool has_fault = std::any_of(faults_.begin(), faults_.end(),
                                       [&](const CardFault& f) { return f.card == position; });
    if (!has_fault) return options;
    gpu::FaultInjector& injector = injectors_.try_emplace(position, clock).first->second;
    // The card's first run is its self-check, right after it is opened.
    if (const auto fault = self_check_fault(faults_, position)) {
        injector.fail_next_run(fault->point);
    }
    options.queue = injector.queue();
    return options;
}

std::shared_ptr<MiningCard> InjectedCardFaults::mining_card(std::size_t position,
                                                            GpuMiningCard card) {
    std::deque<CardFault> mine = mining_faults(faults_, position);
    const auto injector = injectors_.find(position);
    if (mine.empty() || injector == injectors_.end()) {
        return std::make_shared<GpuMiningCard>(std::move(card));
    }
    return std::make_shared<FaultyCard>(std::move(card), injector->second, std::move(mine));
}

}  // namespace vl
