// The status page as compiled in: what it may load, how it puts text in, and its size.
#include "api/page_files.h"

#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <set>
#include <string>

namespace vl {
namespace {

std::string body_of(std::string_view path) {
    const PageFile* file = find_page_file(path);
    EXPECT_NE(file, nullptr) << path;
    return file != nullptr ? std::string(file->body) : std::string();
}

std::set<std::string> matches(const std::string& text, const std::regex& pattern) {
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        found.insert((*it)[1].str());
    }
    return found;
}

TEST(PageFiles, TheFilesAndTheirTypes) {
    struct Case {
        const char* path;
        const char* type;
        const char* begins;
    };
    const Case cases[] = {
        {"/", "text/html; charset=utf-8", "<!doctype html>"},
        {"/app.js", "text/javascript; charset=utf-8", "//"},
        {"/app.css", "text/css; charset=utf-8", "/*"},
        {"/favicon.svg", "image/svg+xml", "<svg "},
    };
    ASSERT_EQ(page_files().size(), std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const PageFile* file = find_page_file(c.path);
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(file->content_type, c.type);
        EXPECT_EQ(file->body.substr(0, std::string_view(c.begins).size()), c.begins);
    }
    EXPECT_EQ(find_page_file("/index.html"), nullptr);
    EXPECT_EQ(find_page_file(""), nullptr);
}

// Everything a browser loads for the page, the documents it reads aside, stays small.
TEST(PageFiles, EverythingThePageLoadsIsUnder100KB) {
    std::size_t total = 0;
    for (const PageFile& file : page_files()) {
        std::cout << file.path << ": " << file.body.size() << " bytes\n";
        total += file.body.size();
    }
    std::cout << "the page and all it loads: " << total << " bytes\n";
    EXPECT_LT(total, 100'000u);
}

// Only the program's own paths are referenced: no other origin, no inline script or style,
// nothing the Content-Security-Policy would have to refuse.
TEST(PageFiles, ReferencesOnlyTheProgramsOwnPaths) {
    const std::string html = body_of("/");
    const std::set<std::string> allowed = {"/app.js",  "/app.css", "/favicon.svg", "/summary",
                                           "/history", "/metrics", "/health"};
    const std::set<std::string> referenced =
        matches(html, std::regex(R"re((?:src|href)\s*=\s*"([^"]*)")re", std::regex::icase));
    EXPECT_EQ(referenced, allowed);
    EXPECT_EQ(matches(html, std::regex(R"(<script(?![^>]*\ssrc=)([^>]*)>)", std::regex::icase)),
              std::set<std::string>{})
        << "a script without src";
    EXPECT_EQ(html.find("<style"), std::string::npos);
    EXPECT_EQ(matches(html, std::regex(R"(\s(on\w+|style)\s*=)", std::regex::icase)),
              std::set<std::string>{});

    const std::string js = body_of("/app.js");
    EXPECT_EQ(matches(js, std::regex(R"re(getJson\("([^"]*)"\))re")),
              (std::set<std::string>{"/summary", "/history"}));
    EXPECT_EQ(matches(js, std::regex(R"(fetch\(([^,)]*))")), std::set<std::string>{"path"});
    const std::string css = body_of("/app.css");
    EXPECT_EQ(css.find("url("), std::string::npos);
    EXPECT_EQ(css.find("@import"), std::string::npos);
    // The one absolute URL is SVG's namespace name, which nothing fetches.
    for (const PageFile& file : page_files()) {
        SCOPED_TRACE(file.path);
        EXPECT_EQ(matches(std::string(file.body),
                          std::regex(R"re((https?:)//(?!www\.w3\.org/2000/svg"))re")),
                  std::set<std::string>{});
    }
}

// Names, errors and figures come from outside; they go into the page as text only.
TEST(PageFiles, TextNeverBecomesMarkup) {
    const std::string js = body_of("/app.js");
    for (const char* sink :
         {"innerHTML", "outerHTML", "insertAdjacentHTML", "document.write", "eval(", "Function(",
          "setTimeout(\"", "createContextualFragment", "DOMParser"}) {
        EXPECT_EQ(js.find(sink), std::string::npos) << sink;
    }
    EXPECT_NE(js.find("textContent"), std::string::npos);
}

}  // namespace
}  // namespace vl
