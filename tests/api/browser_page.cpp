#include "api/browser_page.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vl::test {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// The charts drawn for the viewport's present width (each chart's viewBox as wide as its box).
const char* const CHARTS_AT_WIDTH =
    "['chart', 'temperature-chart'].every(id => { const s = document.getElementById(id);"
    "const b = s && s.parentElement; return s !== null && s.viewBox.baseVal.width "
    "=== Math.max(280, Math.round(b.clientWidth)); })";

// Everything that sticks out, as a function of the viewport's width: the page wider than the
// screen; a panel or tile whose content is wider than its box; an element inside one that
// reaches past the box's content edges, into its padding or beyond (text that did not break, a
// table that has to scroll, a cell pushed out); a box inside one that scrolls sideways; a chart
// label outside its chart.
const char* const LAYOUT_FAULTS = R"js((width) => {
    const name = (e) => e.id ? "#" + e.id : e.tagName.toLowerCase() +
        (typeof e.className === "string" && e.className.trim() ? "." + e.className.trim().split(/\s+/).join(".") : "");
    const faults = [];
    const page = document.documentElement.scrollWidth;
    if (page > width) faults.push({fault: "page wider than the screen", scrollWidth: page});
    for (const box of document.querySelectorAll(".panel, .tile")) {
        if (box.scrollWidth > box.clientWidth) {
            faults.push({fault: "content wider than its box", box: name(box),
                scrollWidth: box.scrollWidth, clientWidth: box.clientWidth});
        }
        const outer = box.getBoundingClientRect();
        const style = getComputedStyle(box);
        const left = outer.left + parseFloat(style.borderLeftWidth) + parseFloat(style.paddingLeft);
        const right = outer.right - parseFloat(style.borderRightWidth) - parseFloat(style.paddingRight);
        for (const e of box.querySelectorAll("*")) {
            const r = e.getBoundingClientRect();
            if (r.width === 0 && r.height === 0) continue;  // not laid out (hidden)
            if (r.left < left - 0.5 || r.right > right + 0.5) {
                faults.push({fault: "past its box's content edge", box: name(box), element: name(e),
                    text: e.textContent.replace(/\s+/g, " ").trim().slice(0, 60),
                    left: r.left, right: r.right, contentLeft: left, contentRight: right});
            }
            if (!(e instanceof SVGElement) && e.clientWidth > 0 && e.scrollWidth > e.clientWidth) {
                faults.push({fault: "scrolls sideways", box: name(box), element: name(e),
                    scrollWidth: e.scrollWidth, clientWidth: e.clientWidth});
            }
        }
    }
    for (const svg of document.querySelectorAll("svg[role=img]")) {
        const v = svg.viewBox.baseVal;
        for (const t of svg.querySelectorAll("text")) {
            const b = t.getBBox();
            if (b.x < 0 || b.y < 0 || b.x + b.width > v.width || b.y + b.height > v.height) {
                faults.push({fault: "label outside its chart", chart: svg.id, text: t.textContent,
                    x: b.x, y: b.y, right: b.x + b.width, bottom: b.y + b.height,
                    width: v.width, height: v.height});
            }
        }
    }
    return faults.slice(0, 20);
})js";

}  // namespace

BrowserPage::BrowserPage(HeadlessChromium& browser) : browser_(browser) {
    const json target = browser_.call("Target.createTarget", {{"url", "about:blank"}});
    target_ = target["result"].value("targetId", "");
    const json attached =
        browser_.call("Target.attachToTarget", {{"targetId", target_}, {"flatten", true}});
    session_ = attached["result"].value("sessionId", "");
    if (session_.empty()) return;
    for (const char* domain : {"Page.enable", "Runtime.enable", "Log.enable", "Network.enable"}) {
        call(domain);
    }
    call("Emulation.setDeviceMetricsOverride",
         {{"width", width_}, {"height", 900}, {"deviceScaleFactor", 1}, {"mobile", false}});
}

BrowserPage::~BrowserPage() {
    if (!target_.empty()) browser_.call("Target.closeTarget", {{"targetId", target_}});
}

json BrowserPage::call(const std::string& method, const json& params) {
    json answer = browser_.call(method, params, session_);
    EXPECT_FALSE(answer.contains("error")) << method << ": " << answer.dump();
    return answer.value("result", json::object());
}

json BrowserPage::evaluate(const std::string& expression) {
    const json r =
        call("Runtime.evaluate",
             {{"expression", expression}, {"returnByValue", true}, {"awaitPromise", true}});
    if (r.contains("exceptionDetails")) {
        ADD_FAILURE() << expression << ": " << r["exceptionDetails"].dump();
        return nullptr;
    }
    return r["result"].value("value", json());
}

bool BrowserPage::wait_until(const std::string& expression, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (evaluate(expression) == true) return true;
        browser_.pump(200ms);
    }
    return false;
}

void BrowserPage::run_before_each_document(const std::string& source) {
    call("Page.addScriptToEvaluateOnNewDocument", {{"source", source}});
}

void BrowserPage::navigate(const std::string& url) {
    call("Page.navigate", {{"url", url}});
}

void BrowserPage::set_width(int width) {
    width_ = width;
    call("Emulation.setDeviceMetricsOverride",
         {{"width", width}, {"height", 900}, {"deviceScaleFactor", 1}, {"mobile", width < 600}});
    EXPECT_TRUE(wait_until(CHARTS_AT_WIDTH, 5s))
        << "the charts were not drawn again at " << width << " px";
}

json BrowserPage::layout_faults() {
    std::string call_of_it = "(";
    call_of_it.append(LAYOUT_FAULTS).append(")(").append(std::to_string(width_)).append(")");
    return evaluate(call_of_it);
}

std::size_t BrowserPage::save_screenshot(const std::string& path) {
    const json metrics = call("Page.getLayoutMetrics");
    const double height = metrics["cssContentSize"].value("height", 900.0);
    const json shot =
        call("Page.captureScreenshot",
             {{"format", "png"},
              {"captureBeyondViewport", true},
              {"clip", {{"x", 0}, {"y", 0}, {"width", width_}, {"height", height}, {"scale", 1}}}});
    const std::string png = decode_base64(shot.value("data", ""));
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::ofstream(path, std::ios::binary) << png;
    return png.size();
}

json BrowserPage::console_errors() const {
    json errors = json::array();
    for (const json& event : browser_.events()) {
        if (event.value("sessionId", "") != session_) continue;
        const std::string method = event.value("method", "");
        const json& p = event["params"];
        const std::string type = method == "Runtime.consoleAPICalled" ? p.value("type", "") : "";
        const bool logged_error =
            method == "Log.entryAdded" && p["entry"].value("level", "") == "error";
        if (type == "error" || type == "assert" || method == "Runtime.exceptionThrown" ||
            logged_error) {
            errors.push_back(event);
        }
    }
    return errors;
}

std::string decode_base64(const std::string& text) {
    std::string out;
    unsigned bits = 0;
    int count = 0;
    for (char c : text) {
        int v = -1;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        if (c >= '0' && c <= '9') v = c - '0' + 52;
        if (c == '+') v = 62;
        if (c == '/') v = 63;
        if (v < 0) continue;
        bits = (bits << 6) | static_cast<unsigned>(v);
        count += 6;
        if (count >= 8) {
            count -= 8;
            out.push_back(static_cast<char>((bits >> count) & 0xFF));
        }
    }
    return out;
}

}  // namespace vl::test
