#include "tools/sim_peer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "model/mining_header.h"
#include "support/expected_agent.h"

namespace vl::test {
namespace {

std::chrono::milliseconds left_until(std::chrono::steady_clock::time_point deadline) {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(
                        deadline - std::chrono::steady_clock::now()));
}

}  // namespace

Simulator::Simulator(const std::vector<std::string>& args)
    : child_([&] {
          std::vector<std::string> argv = {VL_POOL_SIM_PATH, "--port", "0"};
          argv.insert(argv.end(), args.begin(), args.end());
          return argv;
      }()) {
    const auto line = child_.wait_for_line_containing("listening on ", 20s);
    if (!line) return;
    port_ = static_cast<std::uint16_t>(std::stoul(line->substr(line->rfind(':') + 1)));
}

int Simulator::stop() {
    return child_.stop(SIGTERM, 20s);
}

int Simulator::wait_for_exit(std::chrono::milliseconds timeout) {
    return child_.stop(0, timeout);
}

namespace {

std::optional<std::string> figure_in(const std::vector<std::string>& lines,
                                     std::vector<std::string>::const_iterator from,
                                     const std::string& name) {
    const std::string start = name + "=";
    for (auto line = from; line != lines.end(); ++line) {
        if (line->rfind(start, 0) == 0) return line->substr(start.size());
    }
    return std::nullopt;
}

}  // namespace

long long Simulator::figure(const std::string& name) const {
    const auto& lines = child_.lines();
    const auto summary = std::find(lines.begin(), lines.end(), "pool-sim summary");
    const auto text = figure_in(lines, summary, name);
    return text ? std::stoll(*text) : -1;
}

bool Simulator::request_summary(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    ::kill(child_.pid(), SIGUSR1);
    if (!child_.wait_for_line(
            [](const std::string& line) { return line == "pool-sim summary so far"; },
            left_until(deadline))) {
        return false;
    }
    if (!child_.wait_for_line_containing("unix_time=", left_until(deadline))) return false;
    // The lines from the last header to the first unix_time line after it: more may have
    // been read already.
    const auto& lines = child_.lines();
    const auto header = std::find(lines.rbegin(), lines.rend(), "pool-sim summary so far").base();
    const auto end = std::find_if(header, lines.end(), [](const std::string& line) {
        return line.rfind("unix_time=", 0) == 0;
    });
    summary_.assign(header, end == lines.end() ? end : end + 1);
    return true;
}

std::optional<std::string> Simulator::summary_figure(const std::string& name) const {
    return figure_in(summary_, summary_.begin(), name);
}

RawClient::RawClient(std::uint16_t port) {
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        connect_error_ = errno;
        ::close(fd_);
        fd_ = -1;
    }
}

RawClient::~RawClient() {
    if (fd_ >= 0) ::close(fd_);
}

bool RawClient::send_line(const std::string& line) {
    const std::string text = line + "\n";
    std::size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = ::send(fd_, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool RawClient::fill(std::chrono::milliseconds timeout) {
    if (ended_ || fd_ < 0) return false;
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(timeout.count()));
    if (ready <= 0) return false;
    char chunk[65536];
    const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    if (n <= 0) {
        if (n < 0 && errno == EINTR) return true;
        ended_ = true;
        return false;
    }
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
}

std::optional<std::string> RawClient::read_line(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto lf = buffer_.find('\n');
        if (lf != std::string::npos) {
            std::string line = buffer_.substr(0, lf);
            buffer_.erase(0, lf + 1);
            return line;
        }
        if (!fill(left_until(deadline))) return std::nullopt;
    }
}

std::optional<std::string> RawClient::read_to_end(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!ended_) {
        if (!fill(left_until(deadline)) && !ended_) return std::nullopt;
    }
    return std::exchange(buffer_, std::string());
}

std::string RawClient::read_bytes(std::size_t count, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (buffer_.size() < count && fill(left_until(deadline))) {
    }
    std::string out = buffer_.substr(0, std::min(count, buffer_.size()));
    buffer_.erase(0, out.size());
    return out;
}

std::optional<std::string> member_text(const std::string& line, const std::string& key) {
    const std::string pattern = "\"" + key + "\":\"";
    const auto start = line.find(pattern);
    if (start == std::string::npos) return std::nullopt;
    const auto begin = start + pattern.size();
    const auto end = line.find('"', begin);
    if (end == std::string::npos) return std::nullopt;
    return line.substr(begin, end - begin);
}

std::vector<std::uint8_t> hex_bytes(const std::string& hex) {
    std::vector<std::uint8_t> out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::uint8_t>(std::stoul(hex.substr(i, 2), nullptr, 16)));
    }
    return out;
}

std::optional<SimJob> parse_notify(const std::string& line) {
    if (line.find("\"method\":\"notify\"") == std::string::npos) return std::nullopt;
    const auto id = member_text(line, "job_id");
    const auto prefix = member_text(line, "header_prefix");
    const auto target = member_text(line, "share_target");
    if (!id || !prefix || !target || prefix->size() != 168 || target->size() != 64) {
        return std::nullopt;
    }
    return SimJob{*id, hex_bytes(*prefix), hex_bytes(*target)};
}

std::array<std::uint8_t, 32> header_hash(const SimJob& job, std::uint64_t nonce) {
    HeaderPrefix prefix{};
    std::copy_n(job.prefix.begin(), std::min(job.prefix.size(), prefix.size()), prefix.begin());
    return pow_hash(assemble_header(prefix, nonce));
}

std::string nonce_text(std::uint64_t nonce) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    for (int i = 0; i < 8; ++i) {
        const auto byte = static_cast<unsigned>((nonce >> (8 * i)) & 0xFF);
        out += DIGITS[byte >> 4];
        out += DIGITS[byte & 0xF];
    }
    return out;
}

std::uint64_t search_nonce(const SimJob& job,
                           const std::function<bool(const std::array<std::uint8_t, 32>&)>& test,
                           std::uint64_t start) {
    for (std::uint64_t nonce = start;; ++nonce) {
        if (test(header_hash(job, nonce))) return nonce;
    }
}

bool hash_meets(const std::array<std::uint8_t, 32>& hash, const std::vector<std::uint8_t>& target) {
    return std::memcmp(hash.data(), target.data(), hash.size()) <= 0;
}

std::string subscribe_line() {
    return expected_subscribe_line();
}

std::string authorize_line(const std::string& worker) {
    return R"({"id":2,"method":"authorize","params":{"worker":")" + worker + R"(","pass":"x"}})";
}

std::string submit_line(int id, const std::string& worker, const std::string& job_id,
                        const std::string& nonce) {
    return R"({"id":)" + std::to_string(id) + R"(,"method":"submit","params":{"worker":")" +
           worker + R"(","job_id":")" + job_id + R"(","nonce":")" + nonce + R"("}})";
}

std::optional<SimJob> open_session(RawClient& client, const std::string& worker) {
    if (!client.send_line(subscribe_line()) || !client.read_line()) return std::nullopt;
    if (!client.send_line(authorize_line(worker)) || !client.read_line()) return std::nullopt;
    for (;;) {
        const auto line = client.read_line();
        if (!line) return std::nullopt;
        if (auto job = parse_notify(*line)) return job;
    }
}

}  // namespace vl::test
