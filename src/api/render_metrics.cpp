#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "api/render.h"
#include "base/number_text.h"
#include "base/utf8.h"

namespace vl {
namespace {

// Shortest text that reads back as the same double; integers without a fraction.
std::string number_text(double value) {
    if (!std::isfinite(value)) return value > 0 ? "+Inf" : (value < 0 ? "-Inf" : "NaN");
    return shortest_decimal(value);
}

std::string number_text(std::uint64_t value) {
    return std::to_string(value);
}

struct Label {
    std::string_view name;
    std::string value;
};

class Exposition {
  public:
    void family(std::string_view name, std::string_view type, std::string_view help) {
        text_ += "# HELP ";
        text_ += name;
        text_ += ' ';
        text_ += help;
        text_ += "\n# TYPE ";
        text_ += name;
        text_ += ' ';
        text_ += type;
        text_ += '\n';
    }

    template <typename Number>
    void sample(std::string_view name, const std::vector<Label>& labels, Number value) {
        text_ += name;
        if (!labels.empty()) {
            text_ += '{';
            for (std::size_t i = 0; i < labels.size(); ++i) {
                if (i > 0) text_ += ',';
                text_ += labels[i].name;
                text_ += "=\"";
                text_ += escape_label_value(labels[i].value);
                text_ += '"';
            }
            text_ += '}';
        }
        text_ += ' ';
        text_ += number_text(value);
        text_ += '\n';
    }

    // A family of one sample without labels.
    template <typename Number>
    void single(std::string_view name, std::string_view type, std::string_view help, Number value) {
        family(name, type, help);
        sample(name, {}, value);
    }

    std::string take() { return std::move(text_); }

  private:
    std::string text_;
};

std::vector<Label> card_labels(const CardSnapshot& card) {
    return {{"card", std::to_string(card.index)}, {"name", card.label}};
}

std::vector<Label> with(std::vector<Label> labels, std::string_view name, std::string value) {
    labels.push_back({name, std::move(value)});
    return labels;
}

}  // namespace

std::string escape_label_value(std::string_view value) {
    // Prometheus rejects a whole scrape over one label that is not UTF-8 (a card's name is the
    // driver's bytes): those bytes become U+FFFD, as in /summary.
    const std::string text = replace_invalid_utf8(value);
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '"') {
            out += "\\\"";
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// The samples of one family of card counters: per card, each counter of the family.
void render_card_family(Exposition& out, const StatusSnapshot& s, const CardMetric& metric) {
    out.family(metric.name, "counter", metric.help);
    for (const CardSnapshot& card : s.cards) {
        for (const CardCounterEntry& entry : CARD_COUNTERS) {
            if (entry.metric.name != metric.name) continue;
            out.sample(metric.name,
                       metric.label.empty()
                           ? card_labels(card)
                           : with(card_labels(card), metric.label, std::string(entry.name)),
                       card.counts[entry.counter]);
        }
    }
}

// Per card: what it is, its counters (family by family, in the list's order) and its state.
void render_card_counters(Exposition& out, const StatusSnapshot& s) {
    out.family("vl_miner_card_info", "gauge",
               "Always 1: the card's PCI address (empty where the driver gives none) and the "
               "build of the kernel it runs.");
    for (const CardSnapshot& card : s.cards) {
        out.sample("vl_miner_card_info",
                   with(with(card_labels(card), "pci_address", card.pci_address), "kernel_form",
                        card.kernel_form),
                   1.0);
    }
    for (auto entry = CARD_COUNTERS.begin(); entry != CARD_COUNTERS.end(); ++entry) {
        const CardMetric& metric = entry->metric;
        const auto same_family = [&metric](const CardCounterEntry& e) {
            return e.metric.name == metric.name;
        };
        if (!metric.name.empty() && std::none_of(CARD_COUNTERS.begin(), entry, same_family)) {
            render_card_family(out, s, metric);
        }
    }
    out.family("vl_miner_card_state", "gauge", "1 for the state the card is in, 0 for the others.");
    for (const CardSnapshot& card : s.cards) {
        for (const CardState state : CARD_STATES) {
            out.sample("vl_miner_card_state",
                       with(card_labels(card), "state", std::string(card_state_name(state))),
                       card.state == state ? 1.0 : 0.0);
        }
    }
}

// Sensor readings, only for the cards that have them.
void render_sensor_gauges(Exposition& out, const StatusSnapshot& s) {
    const auto any_card = [&s](auto has) {
        for (const CardSnapshot& card : s.cards) {
            if (has(card.readings)) return true;
        }
        return false;
    };
    if (any_card([](const CardReadings& r) { return r.edge_celsius || r.junction_celsius; })) {
        out.family(
            "vl_miner_gpu_temperature_celsius", "gauge",
            "The card's temperature: its main sensor (edge) and its hottest spot (junction).");
        for (const CardSnapshot& card : s.cards) {
            if (card.readings.edge_celsius) {
                out.sample("vl_miner_gpu_temperature_celsius",
                           with(card_labels(card), "sensor", "edge"), *card.readings.edge_celsius);
            }
            if (card.readings.junction_celsius) {
                out.sample("vl_miner_gpu_temperature_celsius",
                           with(card_labels(card), "sensor", "junction"),
                           *card.readings.junction_celsius);
            }
        }
    }
    // One gauge a card, for the cards whose reading is there.
    const auto card_gauge = [&](std::string_view name, std::string_view help, auto reading) {
        if (!any_card([&](const CardReadings& r) { return reading(r).has_value(); })) return;
        out.family(name, "gauge", help);
        for (const CardSnapshot& card : s.cards) {
            if (const std::optional<double> value = reading(card.readings)) {
                out.sample(name, card_labels(card), *value);
            }
        }
    };
    card_gauge("vl_miner_gpu_power_watts", "The card's power draw.",
               [](const CardReadings& r) { return r.power_watts; });
    // NVIDIA's figure is a share of the fan's rated (noise-limited) top speed and can exceed
    // 100%; a ratio stays within 0..1.
    card_gauge("vl_miner_gpu_fan_ratio", "The card's fan duty, 0 to 1.",
               [](const CardReadings& r) -> std::optional<double> {
                   if (!r.fan_percent) return std::nullopt;
                   return std::clamp(*r.fan_percent / 100.0, 0.0, 1.0);
               });
}

// How long the connected pool has kept the miner waiting: for the answer to its subscribe or
// authorize request or for a job (as long as the session's phase), or for the verdict on its
// oldest share, whichever is longer.
double pool_awaiting_seconds(const StatusSnapshot& s) {
    if (!s.pool.connected) return 0.0;
    const double for_job = s.job.present ? 0.0 : s.phase_seconds;
    return std::max(for_job, s.unanswered > 0 ? s.oldest_unanswered_seconds : 0.0);
}

// The rig's shares as a whole, its pool connection and its job.
void render_rig_counters(Exposition& out, const StatusSnapshot& s) {
    out.single("vl_miner_low_difficulty_rejects_total", "counter",
               "Rejections whose verdict line contains \"low\" or \"difficult\", in any case.",
               s.low_diff_rejects);
    out.single("vl_miner_cpu_filtered_total", "counter",
               "Nonces reported by a card that failed the CPU check or whose job had changed.",
               s.cpu_filtered);
    out.single("vl_miner_shares_dropped_total", "counter",
               "Verified shares dropped because the pool was not connected.", s.dropped);

    out.single("vl_miner_pool_connected", "gauge", "1 while the pool connection is up.",
               s.pool.connected ? 1.0 : 0.0);
    out.single("vl_miner_pool_connections_total", "counter", "Pool connections opened so far.",
               s.pool.connections);
    out.single("vl_miner_pool_worker_refused", "gauge",
               "1 while the connected pool has refused the worker's authorization.",
               s.pool.connected && s.pool.authorization == Authorization::refused ? 1.0 : 0.0);
    out.single("vl_miner_pool_awaiting_seconds", "gauge",
               "Seconds since the oldest request the connected pool has left unanswered (a "
               "submit whose line waits to be sent included), or since it was to send a job; 0 "
               "with a job and every verdict in.",
               pool_awaiting_seconds(s));
    out.single("vl_miner_pool_unanswered_shares", "gauge",
               "Shares submitted (or waiting to be sent) without the pool's verdict yet.",
               s.unanswered);
    out.single("vl_miner_pool_lost_unanswered_total", "counter",
               "Shares sent that never had a verdict: their connection ended first.",
               s.lost_unanswered);
    out.single("vl_miner_job_present", "gauge", "1 while the miner holds a job from the pool.",
               s.job.present ? 1.0 : 0.0);
    out.single("vl_miner_job_age_seconds", "gauge",
               "Seconds since the current job arrived; 0 without a job.",
               s.job.present ? s.job_age_seconds : 0.0);
}

// The process's own figures, in the names Prometheus's client libraries give them.
void render_process(Exposition& out, const ProcessStats& process) {
    out.single("process_cpu_seconds_total", "counter",
               "Total user and system CPU time spent in seconds.", process.cpu_seconds);
    out.single("process_resident_memory_bytes", "gauge", "Resident memory size in bytes.",
               process.resident_bytes);
    out.single("process_virtual_memory_bytes", "gauge", "Virtual memory size in bytes.",
               process.virtual_bytes);
    out.single("process_open_fds", "gauge", "Number of open file descriptors.", process.open_fds);
    if (process.max_fds) {
        out.single("process_max_fds", "gauge", "Maximum number of open file descriptors.",
                   *process.max_fds);
    }
    out.single("process_start_time_seconds", "gauge",
               "Start time of the process since unix epoch in seconds.",
               process.start_time_seconds);
}

}  // namespace

std::string render_metrics(const StatusSnapshot& s, const std::optional<ProcessStats>& process) {
    Exposition out;
    out.family("vl_miner_build_info", "gauge", "Version and agent of the running miner.");
    out.sample("vl_miner_build_info", {{"version", s.version}, {"agent", s.agent}}, 1.0);
    out.single("vl_miner_uptime_seconds", "gauge", "Seconds since the miner started.",
               s.uptime_seconds);
    render_card_counters(out, s);
    render_sensor_gauges(out, s);
    render_rig_counters(out, s);
    if (process) render_process(out, *process);
    return out.take();
}

}  // namespace vl
