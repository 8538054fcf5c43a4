#pragma once

#include <string>
#include <string_view>
#include <vector>

// The event lines that code under test writes to standard output, captured in-process.
namespace vl::test {

// Redirects standard output (the descriptor itself, where log_line writes) into a temporary
// file until finish() or destruction. Text other than event lines (such as a failure report
// printed meanwhile) is passed on to the real standard output at the end.
class StdoutCapture {
  public:
    StdoutCapture();
    StdoutCapture(const StdoutCapture&) = delete;
    StdoutCapture& operator=(const StdoutCapture&) = delete;
    ~StdoutCapture();

    // Restores standard output and returns everything written meanwhile.
    std::string finish();

  private:
    int saved_ = -1;
    int file_ = -1;
    std::string text_;
};

// The messages of the event lines in text, each without its "[+   0.0s] " prefix and LF.
std::vector<std::string> event_messages(std::string_view text);

std::vector<std::string> split_lines(std::string_view bytes);  // each line keeps its LF

}  // namespace vl::test
