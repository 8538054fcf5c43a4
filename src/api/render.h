#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/process_stats.h"
#include "model/miner_status.h"

// The status endpoint's documents, each a pure function of one status snapshot.
namespace vl {

// GET /summary: one JSON object (members documented in the README and the manual page).
std::string render_summary(const StatusSnapshot& status);

// GET /history: the reports of the last hour, oldest first, each with the time, the accepted and
// rejected totals and every card's rate, state, temperature and efficiency.
std::string render_history(const ReportHistory& history);

// GET /metrics: the Prometheus text exposition format 0.0.4, with the process_ metrics when
// they could be read.
std::string render_metrics(const StatusSnapshot& status,
                           const std::optional<ProcessStats>& process);

// A label value as valid UTF-8 (ill-formed bytes become U+FFFD) with backslash, double quote
// and line feed escaped.
std::string escape_label_value(std::string_view value);

// GET /health, the miner's liveness (a card's sensors are its "health" elsewhere): live when
// the pool is connected and at least one card mines; otherwise the one-line reason. Live with
// cards recovering, lost or paused, the line names them: "degraded: gpu1 recovering since
// 2025-06-01T14:02:11Z (device lost: ...), gpu2 paused by the temperature limit (90 C)".
struct Liveness {
    bool ok = false;
    std::string text;  // "ok", "degraded: ..." or why not
};
Liveness judge_liveness(const StatusSnapshot& status);

}  // namespace vl
