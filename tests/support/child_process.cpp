#include "support/child_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "support/run_process.h"

namespace vl::test {

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::optional<std::string>>& env,
                           ChildStdout out) {
    const SpawnedChild child =
        spawn_child(argv, env, out == ChildStdout::closed, out == ChildStdout::read);
    pid_ = child.pid;
    out_fd_ = child.out_fd;
    err_fd_ = child.err_fd;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0) stop(SIGKILL);
    if (out_fd_ >= 0) ::close(out_fd_);
    if (err_fd_ >= 0) ::close(err_fd_);
}

bool ChildProcess::pump(std::chrono::milliseconds timeout) {
    if (out_fd_ < 0 && err_fd_ < 0) return false;
    pollfd fds[2] = {{out_fd_, POLLIN, 0}, {err_fd_, POLLIN, 0}};
    const int ready = ::poll(fds, 2, static_cast<int>(timeout.count()));
    if (ready <= 0) return ready < 0 && errno == EINTR;
    for (int i = 0; i < 2; ++i) {
        if (fds[i].fd < 0 || (fds[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        char buffer[65536];
        const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
        if (n <= 0) {
            if (n < 0 && errno == EINTR) continue;
            ::close(fds[i].fd);
            (i == 0 ? out_fd_ : err_fd_) = -1;
            continue;
        }
        if (i == 1) {
            err_.append(buffer, static_cast<std::size_t>(n));
            continue;
        }
        out_partial_.append(buffer, static_cast<std::size_t>(n));
        std::size_t start = 0;
        for (std::size_t nl; (nl = out_partial_.find('\n', start)) != std::string::npos;
             start = nl + 1) {
            lines_.push_back(out_partial_.substr(start, nl - start));
        }
        out_partial_.erase(0, start);
    }
    return true;
}

std::optional<std::string> ChildProcess::wait_for_line(
    const std::function<bool(const std::string&)>& match, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        while (scanned_ < lines_.size()) {
            const std::string& line = lines_[scanned_++];
            if (match(line)) return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        if (!pump(left) && out_fd_ < 0) {
            if (scanned_ == lines_.size()) return std::nullopt;
        }
    }
}

std::optional<std::string> ChildProcess::wait_for_line_containing(
    const std::string& text, std::chrono::milliseconds timeout) {
    return wait_for_line(
        [&](const std::string& line) { return line.find(text) != std::string::npos; }, timeout);
}

std::optional<std::string> ChildProcess::wait_for_line_anywhere(const std::string& text,
                                                                std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::size_t checked = 0;
    for (;;) {
        for (; checked < lines_.size(); ++checked) {
            if (lines_[checked].find(text) != std::string::npos) return lines_[checked];
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        if (!pump(left) && out_fd_ < 0 && checked == lines_.size()) return std::nullopt;
    }
}

int ChildProcess::stop(int signal_number, std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return -1;
    ::kill(pid_, signal_number);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            break;
        }
        pump(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    wait_status_ = status;
    while (pump(std::chrono::milliseconds(50))) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace vl::test
