// One tab of the headless browser, attached as a flat session: commands to it, expressions
// evaluated in it, and what a reader sees of its layout at a given width.
#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "api/headless_chromium.h"

namespace vl::test {

class BrowserPage {
  public:
    // A new tab on about:blank; the width is that of a desktop until set_width.
    explicit BrowserPage(HeadlessChromium& browser);
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;
    // Closes the tab.
    ~BrowserPage();

    bool attached() const { return !session_.empty(); }
    const std::string& session() const { return session_; }

    // The command's result; an error answer is a test failure.
    nlohmann::json call(const std::string& method,
                        const nlohmann::json& params = nlohmann::json::object());

    // The value of a JavaScript expression, awaited when it is a promise (null on an exception,
    // which is a test failure).
    nlohmann::json evaluate(const std::string& expression);

    // Polls the expression until it is true.
    bool wait_until(const std::string& expression, std::chrono::milliseconds timeout);

    // A script that runs in every document of the tab before the document's own scripts.
    void run_before_each_document(const std::string& source);

    void navigate(const std::string& url);

    // The viewport's width (a phone's below 600 px), and the charts drawn again for it.
    void set_width(int width);

    // What sticks out at this width: chart labels outside their chart, a page wider than the
    // screen, a panel or tile wider than its box, anything inside one reaching past its edge.
    // An empty array when the page holds everything in its box.
    nlohmann::json layout_faults();

    // The whole page as a PNG at the present width; the file's size in bytes.
    std::size_t save_screenshot(const std::string& path);

    // The console's errors, exceptions and logged errors of this tab so far.
    nlohmann::json console_errors() const;

  private:
    HeadlessChromium& browser_;
    std::string target_;
    std::string session_;
    int width_ = 1400;
};

// A base64 text as bytes (DevTools' screenshots and response bodies).
std::string decode_base64(const std::string& text);

}  // namespace vl::test
