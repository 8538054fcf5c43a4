#include "api/headless_chromium.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "support/run_process.h"

namespace vl::test {

HeadlessChromium::HeadlessChromium(const std::string& log_path, const std::string& program) {
    if (::access(program.c_str(), X_OK) != 0) {
        error_ = program + " is not installed (Debian package chromium)";
        return;
    }
    std::string folder = std::filesystem::temp_directory_path() / "vl-chromium-XXXXXX";
    if (::mkdtemp(folder.data()) == nullptr) {
        error_ = "no folder for the browser's profile";
        return;
    }
    profile_ = folder;
    ::signal(SIGPIPE, SIG_IGN);  // a browser gone is an error answer, not the test's end
    // As root the browser runs without its sandbox. The other switches keep it from calling
    // out for updates, sync, field trials and the like: none of that may leave this machine.
    std::vector<std::string> args = {program,
                                     "--headless",
                                     "--no-sandbox",
                                     "--disable-gpu",
                                     "--disable-quic",
                                     "--no-first-run",
                                     "--no-default-browser-check",
                                     "--disable-background-networking",
                                     "--disable-component-update",
                                     "--disable-sync",
                                     "--disable-extensions",
                                     "--disable-default-apps",
                                     "--metrics-recording-only",
                                     "--password-store=basic",
                                     "--user-data-dir=" + profile_,
                                     "--remote-debugging-pipe",
                                     "about:blank"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_entries = child_environment({});
    std::vector<char*> envp;
    for (auto& e : env_entries) envp.push_back(e.data());
    envp.push_back(nullptr);

    int commands[2];  // we write, the browser reads (its 3)
    int answers[2];   // the browser writes (its 4), we read
    if (::pipe2(commands, O_CLOEXEC) != 0 || ::pipe2(answers, O_CLOEXEC) != 0) {
        error_ = "no pipes for the browser";
        return;
    }
    const int log = ::open(log_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    pid_ = ::fork();
    if (pid_ == 0) {
        ::setpgid(0, 0);  // its own group, so that every process it starts can be ended with it
        // Above 4 first, so that neither end is overwritten by the other's dup2.
        const int in = ::fcntl(commands[0], F_DUPFD_CLOEXEC, 10);
        const int out = ::fcntl(answers[1], F_DUPFD_CLOEXEC, 10);
        if (in < 0 || out < 0 || ::dup2(in, 3) != 3 || ::dup2(out, 4) != 4) ::_exit(126);
        const int null = ::open("/dev/null", O_RDONLY);
        ::dup2(null, STDIN_FILENO);
        if (log >= 0) {
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
        }
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::setpgid(pid_, pid_);
    if (log >= 0) ::close(log);
    ::close(commands[0]);
    ::close(answers[1]);
    to_browser_ = commands[1];
    from_browser_ = answers[0];
    if (pid_ < 0) error_ = "fork failed";
}

HeadlessChromium::~HeadlessChromium() {
    if (pid_ > 0) {
        call("Browser.close", nlohmann::json::object(), "", std::chrono::seconds(5));
        int status = 0;
        for (int i = 0; i < 50 && ::waitpid(pid_, &status, WNOHANG) == 0; ++i) {
            ::usleep(100'000);
        }
        ::kill(-pid_, SIGKILL);  // whatever of its group is left
        ::waitpid(pid_, &status, WNOHANG);
    }
    if (to_browser_ >= 0) ::close(to_browser_);
    if (from_browser_ >= 0) ::close(from_browser_);
    if (!profile_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(profile_, ignored);
    }
}

bool HeadlessChromium::read_some(std::chrono::milliseconds timeout) {
    if (from_browser_ < 0) return false;
    pollfd fd{from_browser_, POLLIN, 0};
    const int ready = ::poll(&fd, 1, static_cast<int>(std::max<long>(0, timeout.count())));
    if (ready <= 0) return ready < 0 && errno == EINTR;
    char buffer[1 << 16];
    const ssize_t n = ::read(from_browser_, buffer, sizeof buffer);
    if (n <= 0) {
        if (n < 0 && errno == EINTR) return true;
        ::close(from_browser_);
        from_browser_ = -1;
        return false;
    }
    partial_.append(buffer, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t end; (end = partial_.find('\0', start)) != std::string::npos;
         start = end + 1) {
        nlohmann::json message =
            nlohmann::json::parse(partial_.substr(start, end - start), nullptr, false);
        if (message.contains("id")) {
            messages_.push_back(std::move(message));
        } else if (message.contains("method")) {
            events_.push_back(std::move(message));
        }
    }
    partial_.erase(0, start);
    return true;
}

void HeadlessChromium::pump(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !read_some(left)) return;
    }
}

nlohmann::json HeadlessChromium::call(const std::string& method, const nlohmann::json& params,
                                      const std::string& session,
                                      std::chrono::milliseconds timeout) {
    const long id = next_id_++;
    nlohmann::json command = {{"id", id}, {"method", method}, {"params", params}};
    if (!session.empty()) command["sessionId"] = session;
    std::string text = command.dump();
    text.push_back('\0');
    for (std::size_t sent = 0; sent < text.size();) {
        const ssize_t n = ::write(to_browser_, text.data() + sent, text.size() - sent);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return {{"error", {{"message", "the browser's pipe is closed"}}}};
        sent += static_cast<std::size_t>(n);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        for (auto it = messages_.begin(); it != messages_.end(); ++it) {
            if ((*it)["id"] == id) {
                nlohmann::json answer = std::move(*it);
                messages_.erase(it);
                return answer;
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || (!read_some(left) && from_browser_ < 0)) {
            return {{"error", {{"message", "no answer to " + method}}}};
        }
    }
}

}  // namespace vl::test
