#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "api/routes.h"

namespace vl {

// The documents that cost a rendering (/summary, /metrics, /history), kept once rendered so
// that a flood of requests renders each at most once per change of the status (a stamp the
// caller gives: a report, a share, a job) or per MAX_AGE, since rates, nonces and times move
// in between.
class DocumentCache {
  public:
    static constexpr auto MAX_AGE = std::chrono::seconds(1);

    // Whether answers to this path are kept.
    static bool keeps(std::string_view path);

    // The kept answer to path if it was rendered for this stamp less than MAX_AGE ago;
    // otherwise render() gives it, and it is kept. `now` is a steady time of the caller's clock
    // (the status's), the same at every call.
    ApiResponse fetch(std::string_view path, std::uint64_t stamp, std::chrono::nanoseconds now,
                      const std::function<ApiResponse()>& render);

  private:
    struct Entry {
        std::string path;
        std::uint64_t stamp = 0;
        std::chrono::nanoseconds rendered{0};
        ApiResponse response;
    };
    std::vector<Entry> entries_;  // one per path at most
};

}  // namespace vl
