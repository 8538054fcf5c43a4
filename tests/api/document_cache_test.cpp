#include "api/document_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace vl {
namespace {

using std::chrono::milliseconds;

TEST(DocumentCache, RendersOncePerStampAndAge) {
    DocumentCache cache;
    int renders = 0;
    const auto render = [&renders] {
        ++renders;
        return ApiResponse{200, "application/json", "render " + std::to_string(renders), false};
    };
    const std::chrono::nanoseconds t0 = std::chrono::hours(3);  // a steady time of some clock
    struct Step {
        const char* path;
        std::uint64_t stamp;
        std::chrono::nanoseconds at;
        const char* body;  // the answer: which rendering it is
    };
    const Step steps[] = {
        {"/summary", 1, t0, "render 1"},
        {"/summary", 1, t0 + milliseconds(999), "render 1"},  // a flood: kept
        {"/metrics", 1, t0 + milliseconds(10), "render 2"},   // one per document
        {"/summary", 1, t0 + milliseconds(500), "render 1"},
        {"/summary", 2, t0 + milliseconds(500), "render 3"},   // the status changed
        {"/summary", 1, t0 + milliseconds(600), "render 4"},   // a stamp is never assumed newer
        {"/summary", 1, t0 + milliseconds(1600), "render 5"},  // too old
        {"/summary", 1, t0 + milliseconds(1000), "render 6"},  // a clock that went back
        {"/metrics", 1, t0 + milliseconds(20), "render 2"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.body);
        EXPECT_EQ(cache.fetch(step.path, step.stamp, step.at, render).body, step.body);
    }
    EXPECT_EQ(renders, 6);
}

TEST(DocumentCache, KeepsOnlyTheRenderedDocuments) {
    for (const char* kept : {"/summary", "/metrics", "/history"}) {
        EXPECT_TRUE(DocumentCache::keeps(kept)) << kept;
    }
    for (const char* fresh : {"/health", "/", "/app.js", "/summary/", "/nothing"}) {
        EXPECT_FALSE(DocumentCache::keeps(fresh)) << fresh;
    }
}

}  // namespace
}  // namespace vl
