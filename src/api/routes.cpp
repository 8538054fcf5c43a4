#include "api/routes.h"

#include "api/page_files.h"
#include "api/process_stats.h"
#include "api/render.h"
#include "base/terminal_text.h"

namespace vl {

ApiResponse respond(std::string_view method, std::string_view path, const StatusSource& source) {
    // Nothing here changes what the miner does: only reading methods are served.
    if (method != "GET" && method != "HEAD") {
        return {405, "text/plain; charset=utf-8", "method not allowed\n", true};
    }
    if (path == "/summary") {
        return {200, "application/json", render_summary(source.snapshot()), false};
    }
    if (path == "/history") {
        return {200, "application/json", render_history(source.history()), false};
    }
    if (path == "/metrics") {
        return {200, std::string(METRICS_CONTENT_TYPE),
                render_metrics(source.snapshot(), read_process_stats()), false};
    }
    if (path == "/health") {
        const Liveness liveness = judge_liveness(source.snapshot());
        // A pool's refusal text, which `curl` prints on a terminal.
        return {liveness.ok ? 200u : 503u, "text/plain; charset=utf-8",
                terminal_safe(liveness.text) + "\n", false};
    }
    if (const PageFile* file = find_page_file(path)) {
        return {200, std::string(file->content_type), std::string(file->body), false};
    }
    return {404, "text/plain; charset=utf-8", "not found\n", false};
}

}  // namespace vl
