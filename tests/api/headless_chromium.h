// Debian's chromium, headless, driven over its DevTools protocol through a pipe
// (--remote-debugging-pipe: commands in on descriptor 3, answers and events out on 4, each a
// JSON text ended by a NUL byte). No port is opened and no client library is needed.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace vl::test {

inline constexpr const char* CHROMIUM = "/usr/bin/chromium";

class HeadlessChromium {
  public:
    // Starts the browser with a new empty profile; its own output goes to log_path.
    explicit HeadlessChromium(const std::string& log_path, const std::string& program = CHROMIUM);
    HeadlessChromium(const HeadlessChromium&) = delete;
    HeadlessChromium& operator=(const HeadlessChromium&) = delete;
    // Closes the browser and every process it started, and removes the profile.
    ~HeadlessChromium();

    // Empty when the browser runs; else why not.
    const std::string& error() const { return error_; }

    // Sends a command (to a page's session when one is named) and returns its answer: an
    // object with "result", or with "error" (the browser's, or one made here when no answer
    // came in time). Events read on the way are kept.
    nlohmann::json call(const std::string& method,
                        const nlohmann::json& params = nlohmann::json::object(),
                        const std::string& session = "",
                        std::chrono::milliseconds timeout = std::chrono::seconds(20));

    // Every event read so far: {"method", "params", "sessionId"}.
    const std::vector<nlohmann::json>& events() const { return events_; }

    // Reads what the browser has sent within the time.
    void pump(std::chrono::milliseconds timeout);

  private:
    bool read_some(std::chrono::milliseconds timeout);  // false at time-out or end of stream

    pid_t pid_ = -1;
    int to_browser_ = -1;
    int from_browser_ = -1;
    std::string profile_;
    std::string error_;
    std::string partial_;
    std::vector<nlohmann::json> messages_;  // answers not yet taken
    std::vector<nlohmann::json> events_;
    long next_id_ = 1;
};

}  // namespace vl::test
