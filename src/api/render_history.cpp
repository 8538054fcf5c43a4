#include <charconv>
#include <cmath>
#include <optional>

#include "api/render.h"
#include "base/number_text.h"

namespace vl {
namespace {

// Written by hand rather than through a JSON tree: the document has a fixed shape, holds only
// numbers and the states' own names, and an hour of it is asked for after every report.

// Shortest text that reads back as the same double; null for what JSON cannot hold.
void append_number(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    out += shortest_decimal(value);
}

void append_number(std::string& out, std::uint64_t value) {
    char text[24];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    out.append(text, error == std::errc() ? end : text);
}

void append_optional(std::string& out, const std::optional<double>& value) {
    if (value) {
        append_number(out, *value);
    } else {
        out += "null";
    }
}

// Figures beyond these places are noise and would only make the document longer.
double to_milliseconds(double seconds) {
    return std::round(seconds * 1000.0) / 1000.0;
}

}  // namespace

std::string render_history(const ReportHistory& history) {
    std::string out;
    out.reserve(64 + history.size() * (96 + history.card_count() * 72));
    out += "{\"capacity\":";
    append_number(out, static_cast<std::uint64_t>(history.capacity()));
    out += ",\"points\":[";
    for (std::size_t i = 0; i < history.size(); ++i) {
        const ReportPoint& p = history.point(i);
        if (i > 0) out += ',';
        out += "{\"time\":";
        append_number(out, to_milliseconds(p.unix_seconds));
        out += ",\"uptime_seconds\":";
        append_number(out, to_milliseconds(p.uptime_seconds));
        out += ",\"accepted\":";
        append_number(out, p.accepted);
        out += ",\"rejected\":";
        append_number(out, p.rejected);
        out += ",\"cards\":[";
        for (std::size_t k = 0; k < history.card_count(); ++k) {
            const CardPoint& c = history.card(i, k);
            if (k > 0) out += ',';
            out += "{\"rate\":";
            append_number(out, std::round(c.rate));
            out += ",\"state\":\"";
            out += card_state_name(c.state);  // a name of ours: nothing to escape
            out += "\",\"temperature_celsius\":";
            append_optional(out, c.temperature_celsius);
            out += ",\"hashes_per_joule\":";
            append_optional(out, c.hashes_per_joule);
            out += '}';
        }
        out += "]}";
    }
    out += "]}\n";
    return out;
}

}  // namespace vl
