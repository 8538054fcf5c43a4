#include "api/document_cache.h"

#include <algorithm>

namespace vl {

bool DocumentCache::keeps(std::string_view path) {
    return path == "/summary" || path == "/metrics" || path == "/history";
}

ApiResponse DocumentCache::fetch(std::string_view path, std::uint64_t stamp,
                                 std::chrono::nanoseconds now,
                                 const std::function<ApiResponse()>& render) {
    auto entry = std::ranges::find(entries_, path, &Entry::path);
    if (entry != entries_.end() && entry->stamp == stamp && now - entry->rendered < MAX_AGE &&
        now >= entry->rendered) {
        return entry->response;
    }
    ApiResponse fresh = render();
    if (entry == entries_.end()) {
        entries_.push_back(Entry{std::string(path), stamp, now, fresh});
    } else {
        *entry = Entry{std::string(path), stamp, now, fresh};
    }
    return fresh;
}

}  // namespace vl
