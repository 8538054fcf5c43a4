#include <nlohmann/json.hpp>

#include "api/render.h"
#include "base/terminal_text.h"
#include "model/pool_state.h"

namespace vl {
namespace {

using json = nlohmann::ordered_json;  // members in the order written

json rates_json(const RateWindows& rates) {
    return json{{"10s", rates.last_10s}, {"60s", rates.last_60s}, {"15min", rates.last_15min}};
}

template <class T>
json optional_json(const std::optional<T>& value) {
    return value ? json(*value) : json();
}

// The card's sensors as last read; null for a card without any (software cards).
json health_json(const CardReadings& r) {
    if (!r.any()) return json();
    return json{{"temperature_celsius", optional_json(r.edge_celsius)},
                {"junction_celsius", optional_json(r.junction_celsius)},
                {"power_watts", optional_json(r.power_watts)},
                {"fan_percent", optional_json(r.fan_percent)},
                {"fan_rpm", optional_json(r.fan_rpm)}};
}

// The options the miner runs with that a user looks for on a running miner.
json options_json(const RunOptions& options) {
    return json{{"temp_limit", optional_json(options.temp_limit)},
                {"exit_on_lost_card", options.exit_on_lost_card},
                {"pool_timeout", optional_json(options.pool_timeout)},
                {"benchmark_seconds", optional_json(options.benchmark_seconds)}};
}

json text_or_null(const std::string& text) {
    return text.empty() ? json() : json(text);
}

// What the miner waits for from a connected pool: null when it has its job (or no connection).
json awaiting_json(const StatusSnapshot& s) {
    if (!s.pool.connected || s.job.present) return json();
    switch (s.pool.phase) {
        case PoolPhase::subscribing:
            return "subscribe response";
        case PoolPhase::authorizing:
            return "authorize response";
        case PoolPhase::receiving:
            return "job";
        case PoolPhase::disconnected:
            break;
    }
    return json();
}

json pool_json(const StatusSnapshot& s) {
    const PoolStatus& pool = s.pool;
    const json awaiting = awaiting_json(s);
    return json{
        {"host", pool.host},
        {"port", pool.port},
        {"connected", pool.connected},
        {"state", judge_pool(s).text},
        {"since", pool.since_unix_seconds > 0 ? json(pool.since_unix_seconds) : json()},
        {"connections", pool.connections},
        {"authorization",
         pool.connected ? json(std::string(authorization_name(pool.authorization))) : json()},
        {"refusal", pool.authorization == Authorization::refused && pool.connected
                        ? json(pool.refusal)
                        : json()},
        {"awaiting", awaiting},
        {"awaiting_seconds", awaiting.is_null() ? json() : json(s.phase_seconds)},
        {"unanswered_shares", s.unanswered},
        {"unanswered_seconds", s.unanswered > 0 ? json(s.oldest_unanswered_seconds) : json()},
        {"last_error", text_or_null(pool.last_error)},
        {"last_error_detail", text_or_null(pool.last_error_detail)},
    };
}

// null without a job.
json job_json(const StatusSnapshot& s) {
    if (!s.job.present) return json();
    return json{
        {"id", s.job.id},
        {"height", s.job.height ? json(*s.job.height) : json()},
        {"zero_bits", s.job.zero_bits},
        {"received", s.job.received_unix_seconds},
        {"age_seconds", s.job_age_seconds},
    };
}

// Hashes per joule over the last report; null before the first report, for a card without a
// power reading and for one that is not mining (its rate is not the card's).
json efficiency_json(const StatusSnapshot& s, const CardSnapshot& card) {
    if (s.rate_interval_seconds <= 0.0 || card.state != CardState::mining) return json();
    return optional_json(hashes_per_joule(card.rates.last_10s, card.readings.power_watts));
}

// The rig's power and efficiency: over the cards with a power reading, whatever their state
// (a card that waits draws power too), the sum of their rates over the sum of their power; null
// when no card has one.
struct RigPower {
    json watts;
    json hashes_per_joule;
};
RigPower rig_power(const StatusSnapshot& s) {
    double watts = 0.0;
    double rate = 0.0;
    bool any = false;
    for (const CardSnapshot& card : s.cards) {
        const std::optional<double>& power = card.readings.power_watts;
        if (!power || !(*power > 0.0)) continue;
        any = true;
        watts += *power;
        rate += card.rates.last_10s;
    }
    if (!any) return {json(), json()};
    return {json(watts),
            s.rate_interval_seconds > 0.0 ? optional_json(hashes_per_joule(rate, watts)) : json()};
}

// While the card is recovering or lost: what failed it and when, the last attempt's error and
// when the next attempt begins (null while one is under way, and for a lost card).
json recovery_json(const std::optional<CardRecovery>& recovery) {
    if (!recovery) return json();
    return json{
        {"reason", recovery->reason},
        {"since",
         recovery->failed_unix_seconds > 0.0 ? json(recovery->failed_unix_seconds) : json()},
        {"last_error", recovery->last_error.empty() ? json() : json(recovery->last_error)},
        {"failed_attempts", recovery->failed_attempts},
        {"next_attempt", recovery->next_attempt_unix_seconds > 0.0
                             ? json(recovery->next_attempt_unix_seconds)
                             : json()},
    };
}

json card_json(const StatusSnapshot& s, const CardSnapshot& card) {
    json out{
        {"index", card.index},
        {"name", card.label},
        {"pci_address", text_or_null(card.pci_address)},
        {"kernel_form", text_or_null(card.kernel_form)},
        {"state", std::string(card_state_name(card.state))},
        {"send_wait_seconds", card.send_wait_seconds > 0.0 ? json(card.send_wait_seconds) : json()},
    };
    for (const CardCounterEntry& entry : CARD_COUNTERS) {
        out[std::string(entry.name)] = card.counts[entry.counter];
    }
    out["rates"] = rates_json(card.rates);
    out["health"] = health_json(card.readings);
    out["hashes_per_joule"] = efficiency_json(s, card);
    out["recovery"] = recovery_json(card.recovery);
    return out;
}

}  // namespace

std::string render_summary(const StatusSnapshot& s) {
    json cards = json::array();
    for (const CardSnapshot& card : s.cards) cards.push_back(card_json(s, card));
    RigPower power = rig_power(s);
    const json summary = {
        {"version", s.version},
        {"agent", s.agent},
        {"uptime_seconds", s.uptime_seconds},
        {"pool", pool_json(s)},
        {"worker", s.worker},
        {"devfee_worker", s.devfee_worker},
        {"options", options_json(s.options)},
        {"job", job_json(s)},
        {"totals",
         {
             {"rates", rates_json(s.total_rates)},
             {"submitted", s.submitted},
             {"accepted", s.accepted},
             {"rejected", s.rejected},
             {"low_difficulty_rejects", s.low_diff_rejects},
             {"cpu_filtered", s.cpu_filtered},
             {"dropped", s.dropped},
             {"unanswered", s.unanswered},
             {"lost_unanswered", s.lost_unanswered},
             {"power_watts", std::move(power.watts)},
             {"hashes_per_joule", std::move(power.hashes_per_joule)},
         }},
        {"cards", std::move(cards)},
    };
    // Card names and pool errors are outside text: bytes that are not UTF-8 become U+FFFD
    // rather than failing the whole document, and what a terminal must not get raw (a pool's
    // DEL, C1 controls, right-to-left overrides) is written as \u escapes.
    return terminal_safe_json(summary.dump(-1, ' ', false, json::error_handler_t::replace)) + "\n";
}

}  // namespace vl
