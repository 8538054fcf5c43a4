#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vl::test {

// What a child's standard output is: a pipe the test reads (of 1 MiB, room for a few seconds of
// a busy miner's console while the test looks elsewhere), one of the system's default size
// (64 KiB: a test that stops reading sees it fill at once), or closed before the program
// starts (as `>&-` leaves it).
enum class ChildStdout { read, read_default_pipe, closed };

// A program running beside the test, its standard output and standard error read line by
// line as they come. Killed (SIGKILL) when the object goes away.
class ChildProcess {
  public:
    ChildProcess(const std::vector<std::string>& argv,
                 const std::map<std::string, std::optional<std::string>>& env = {},
                 ChildStdout out = ChildStdout::read);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }

    // Waits until a line of standard output satisfies the predicate and returns it; nullopt
    // when the time runs out or the stream ends first. Lines read on the way are kept.
    std::optional<std::string> wait_for_line(const std::function<bool(const std::string&)>& match,
                                             std::chrono::milliseconds timeout);
    std::optional<std::string> wait_for_line_containing(const std::string& text,
                                                        std::chrono::milliseconds timeout);

    // Like wait_for_line_containing, but looks at every line read so far as well, whatever
    // came before it: for lines of other threads, whose order is not fixed. Moves no cursor.
    std::optional<std::string> wait_for_line_anywhere(const std::string& text,
                                                      std::chrono::milliseconds timeout);

    // Every line of standard output read so far (without line feeds) and standard error text.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& error_text() const { return err_; }

    // Sends a signal and waits for the exit; returns the exit status (-1 if killed by a
    // signal). Reads the rest of both streams first.
    int stop(int signal_number, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    bool running() const { return pid_ > 0; }
    // The raw wait status of the exit that stop() saw (WIFSIGNALED, WTERMSIG and the like).
    int wait_status() const { return wait_status_; }

  private:
    bool pump(std::chrono::milliseconds timeout);  // reads what is there; false at time-out/EOF

    pid_t pid_ = -1;
    int wait_status_ = 0;
    int out_fd_ = -1;
    int err_fd_ = -1;
    std::string out_partial_;
    std::string err_;
    std::vector<std::string> lines_;
    std::size_t scanned_ = 0;  // lines already offered to wait_for_line
};

}  // namespace vl::test
