#include "support/stdout_capture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace vl::test {
namespace {

[[noreturn]] void die(const char* what) {
    std::perror(what);
    std::abort();
}

}  // namespace

StdoutCapture::StdoutCapture() {
    std::fflush(stdout);
    char path[] = "/tmp/vl-stdout-capture-XXXXXX";
    file_ = ::mkstemp(path);
    if (file_ < 0) die("mkstemp");
    ::unlink(path);
    saved_ = ::dup(STDOUT_FILENO);
    if (saved_ < 0 || ::dup2(file_, STDOUT_FILENO) < 0) die("dup2");
}

StdoutCapture::~StdoutCapture() {
    finish();
}

std::string StdoutCapture::finish() {
    if (saved_ < 0) return text_;
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    saved_ = -1;
    char chunk[4096];
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(file_, chunk, sizeof chunk, offset);
        if (n <= 0) break;
        text_.append(chunk, static_cast<std::size_t>(n));
        offset += n;
    }
    ::close(file_);
    // Anything that is not an event line (a test failure report) goes on to the real output.
    for (const std::string& line : split_lines(text_)) {
        if (!line.starts_with("[+")) std::fputs(line.c_str(), stdout);
    }
    std::fflush(stdout);
    return text_;
}

std::vector<std::string> event_messages(std::string_view text) {
    std::vector<std::string> messages;
    for (const std::string& line : split_lines(text)) {
        const std::size_t start = line.find("] ");
        std::string message = start == std::string::npos ? line : line.substr(start + 2);
        if (!message.empty() && message.back() == '\n') message.pop_back();
        messages.push_back(std::move(message));
    }
    return messages;
}

std::vector<std::string> split_lines(std::string_view bytes) {
    std::vector<std::string> lines;
    while (!bytes.empty()) {
        const std::size_t lf = bytes.find('\n');
        const std::size_t length = lf == std::string_view::npos ? bytes.size() : lf + 1;
        lines.emplace_back(bytes.substr(0, length));
        bytes.remove_prefix(length);
    }
    return lines;
}

}  // namespace vl::test
