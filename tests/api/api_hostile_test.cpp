// Hostile clients against the status endpoint of a running loopback miner. After each attack
// the miner still mines, the endpoint answers again within its time-out, and the process's
// descriptors and resident memory are back near where they were.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "api/api_miner.h"
#include "api/api_server.h"
#include "support/process_memory.h"
#include "support/sanitizers.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using test::http_exchange;
using test::http_request;

// libmicrohttpd's per-connection time-out (API_CONNECTION_TIMEOUT_SECONDS) and some slack.
constexpr auto ENDPOINT_TIMEOUT = 5s;
constexpr std::size_t RSS_SLACK_KB = 16 * 1024;
// AddressSanitizer keeps freed memory in quarantine and the mining card's memory grows under it
// for its own reasons: resident memory says nothing about the endpoint there (descriptors do).
constexpr bool RESIDENT_MEMORY_TELLS = !test::ADDRESS_SANITIZER;

struct Baseline {
    std::size_t fds = 0;
    std::size_t rss_kb = 0;
};

class ApiHostile : public ::testing::Test {
  protected:
    ApiHostile() {
        // A few ordinary requests first, so that whatever the server allocates once is counted.
        for (int i = 0; i < 5; ++i) http_request(rig.port, "GET", "/metrics");
        baseline.fds = test::open_descriptors(rig.miner->pid());
        baseline.rss_kb = test::resident_kilobytes(rig.miner->pid());
    }

    ~ApiHostile() override {
        rig.miner->stop(SIGKILL);
        rig.sim->stop(SIGTERM);
    }

    // The checks after an attack: the endpoint answers within its time-out, the card keeps
    // covering nonces, the process lives, and descriptors and memory come back.
    void expect_recovered(const char* attack) {
        SCOPED_TRACE(attack);
        const auto started = std::chrono::steady_clock::now();
        std::optional<test::HttpReply> reply;
        while (std::chrono::steady_clock::now() - started < ENDPOINT_TIMEOUT + 2s) {
            reply = http_request(rig.port, "GET", "/health", 1s);
            if (reply) break;
        }
        ASSERT_TRUE(reply) << "the endpoint did not answer again";
        const double answered =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_EQ(reply->status, 200) << reply->body;
        // The page and the documents answer whole again too.
        for (const char* path : {"/", "/app.js", "/history", "/summary"}) {
            const auto again = http_request(rig.port, "GET", path, 2s);
            ASSERT_TRUE(again) << path;
            EXPECT_EQ(again->status, 200) << path;
            EXPECT_NE(again->head.find("X-Content-Type-Options: nosniff"), std::string::npos)
                << path;
        }
        // The card moves on (a batch ends early at every share, so give it a few seconds).
        const std::uint64_t before = rig.nonces();
        std::uint64_t after = before;
        for (int i = 0; i < 40 && after <= before; ++i) {
            read_console(250ms);
            after = rig.nonces();
        }
        EXPECT_GT(after, before) << "the card stopped mining";
        ASSERT_TRUE(rig.miner->running());
        EXPECT_EQ(::kill(rig.miner->pid(), 0), 0) << "the miner is gone";

        // Descriptors close as the server times the connections out.
        std::size_t fds = 0;
        std::size_t rss = 0;
        const auto deadline = std::chrono::steady_clock::now() + ENDPOINT_TIMEOUT + 3s;
        do {
            fds = test::open_descriptors(rig.miner->pid());
            rss = test::resident_kilobytes(rig.miner->pid());
            if (fds <= baseline.fds &&
                (!RESIDENT_MEMORY_TELLS || rss <= baseline.rss_kb + RSS_SLACK_KB)) {
                break;
            }
            read_console(250ms);
        } while (std::chrono::steady_clock::now() < deadline);
        std::cout << attack << ": answered again after " << answered << " s; descriptors "
                  << baseline.fds << " -> " << fds << ", resident " << baseline.rss_kb << " kB -> "
                  << rss << " kB\n";
        EXPECT_LE(fds, baseline.fds);
        if (RESIDENT_MEMORY_TELLS) {
            EXPECT_LE(rss, baseline.rss_kb + RSS_SLACK_KB);
        }
    }

    // Waits while reading the miner's console lines: a pipe nobody reads fills up (a share is
    // two lines), and the miner's next line then waits for room, its card with it.
    void read_console(std::chrono::milliseconds time) {
        rig.miner->wait_for_line([](const std::string&) { return false; }, time);
    }

    test::ApiMiner rig{{"--zero-bits", "20"}};
    Baseline baseline;
};

TEST_F(ApiHostile, TwoHundredIdleConnectionsHeld) {
    std::vector<int> held;
    for (int i = 0; i < 200; ++i) {
        const int fd = test::connect_loopback(rig.port);
        if (fd >= 0) held.push_back(fd);
    }
    EXPECT_GE(held.size(), 16u);  // at least as many as the server serves at once
    // Beyond its address's share the endpoint closes a connection at once (the others are cut
    // at their deadline, later).
    const auto still_open = [&held] {
        return std::ranges::count_if(held, [](int fd) {
            char byte = 0;
            const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
            return n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        });
    };
    const auto look_until = std::chrono::steady_clock::now() + 1s;
    auto open = still_open();
    while (open > API_PER_ADDRESS_CONNECTIONS && std::chrono::steady_clock::now() < look_until) {
        std::this_thread::sleep_for(20ms);
        open = still_open();
    }
    EXPECT_LE(open, API_PER_ADDRESS_CONNECTIONS);
    // Held past the server's time-out: the miner's own report comes regardless.
    const auto report = rig.miner->wait_for_line_containing("| total ", 15s);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->find("[gpu0] 0 MH/s"), std::string::npos) << *report;
    std::cout << "while 200 connections were held: " << *report << "\n";
    for (int fd : held) ::close(fd);
    expect_recovered("200 idle connections");
}

TEST_F(ApiHostile, OneMebibyteRequestLine) {
    const std::string request =
        "GET /" + std::string(1 << 20, 'a') + " HTTP/1.1\r\nHost: x\r\n\r\n";
    const auto reply = http_exchange(rig.port, request, 10s);
    if (reply) {
        EXPECT_GE(reply->status, 400) << reply->head;
        std::cout << "1 MiB request line: " << reply->head.substr(0, reply->head.find('\r'))
                  << "\n";
    } else {
        std::cout << "1 MiB request line: connection closed without a reply\n";
    }
    // The same size as a header, on every kind of path.
    for (const char* path : {"/summary", "/history", "/"}) {
        const std::string header = std::string("GET ") + path +
                                   " HTTP/1.1\r\nX-Long: " + std::string(1 << 20, 'b') + "\r\n\r\n";
        const auto header_reply = http_exchange(rig.port, header, 10s);
        if (header_reply) {
            EXPECT_GE(header_reply->status, 400) << path << "\n" << header_reply->head;
        }
    }
    expect_recovered("1 MiB request line");
}

TEST_F(ApiHostile, GarbageBytes) {
    std::mt19937 random(17);
    for (int round = 0; round < 20; ++round) {
        std::string junk(64 * 1024, '\0');
        for (char& c : junk) c = static_cast<char>(random());
        const auto reply = http_exchange(rig.port, junk, 3s);
        if (reply) {
            EXPECT_GE(reply->status, 400) << reply->head;
        }
    }
    for (const std::string& junk :
         {std::string("\r\n\r\n\r\n"), std::string("GET\r\n\r\n"),
          std::string("GET /summary HTTP/9.9\r\n\r\n"), std::string("GET /summary\r\n\r\n"),
          std::string("GET / HTTP/9.9\r\n\r\n"), std::string("GET /history\r\n\r\n"),
          std::string("GET /%2e%2e/app.js HTTP/1.1\r\n\r\n"),
          std::string("GET /app.js\0/../summary HTTP/1.1\r\n\r\n", 36),
          std::string("GET /summary HTTP/1.1\r\nContent-Length: -5\r\n\r\n"),
          std::string("GET /summary HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n"),
          std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)}) {
        const auto reply = http_exchange(rig.port, junk, 3s);
        if (reply) {
            EXPECT_NE(reply->status, 0);
        }
    }
    expect_recovered("garbage bytes");
}

// Slow clients: 16 connections from one address, each sending one byte of an endless request
// every 2 s, so that libmicrohttpd's idle time-out never ends them. That address holds at most
// API_PER_ADDRESS_CONNECTIONS of them, another address is answered all along, and each request
// is cut at its deadline, after which the attackers' own address is answered again.
// Slow clients from one address, each sending its request a byte every 2 s, and when the
// server let each go.
class SlowClientsOfOneAddress {
  public:
    using Clock = std::chrono::steady_clock;

    SlowClientsOfOneAddress(std::uint16_t port, const char* address, std::size_t count,
                            Clock::time_point started)
        : clients_(count), started_(started), next_byte_(started) {
        for (Client& c : clients_) c.fd = test::connect_loopback(port, address);
    }
    SlowClientsOfOneAddress(const SlowClientsOfOneAddress&) = delete;
    SlowClientsOfOneAddress& operator=(const SlowClientsOfOneAddress&) = delete;
    ~SlowClientsOfOneAddress() {
        for (const Client& c : clients_) {
            if (c.fd >= 0) ::close(c.fd);
        }
    }

    // The next byte of every request still held, when its time has come; then which of them
    // the server has closed.
    void step() {
        if (Clock::now() >= next_byte_ && sent_ < REQUEST.size()) {
            for (Client& c : clients_) {
                if (c.fd >= 0 && !c.ended) ::send(c.fd, &REQUEST[sent_], 1, MSG_NOSIGNAL);
            }
            ++sent_;
            next_byte_ += 2s;
        }
        for (Client& c : clients_) {
            if (c.fd < 0 || c.ended) continue;
            char byte = 0;
            const ssize_t n = ::recv(c.fd, &byte, 1, MSG_DONTWAIT);
            if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                c.ended = std::chrono::duration<double>(Clock::now() - started_).count();
            }
        }
    }

    std::size_t count() const { return clients_.size(); }
    std::size_t held() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(clients_, [](const Client& c) { return c.fd >= 0 && !c.ended; }));
    }
    std::size_t let_go() const {
        return static_cast<std::size_t>(
            std::ranges::count_if(clients_, [](const Client& c) { return c.ended.has_value(); }));
    }
    // Seconds into the attack when the last one was let go.
    double last_let_go() const {
        double last = 0.0;
        for (const Client& c : clients_) last = std::max(last, c.ended.value_or(0.0));
        return last;
    }

  private:
    struct Client {
        int fd = -1;
        std::optional<double> ended;  // seconds into the attack when the server let it go
    };
    inline static const std::string REQUEST =
        "GET /summary HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: " + std::string(100, 'a');

    std::vector<Client> clients_;
    Clock::time_point started_;
    Clock::time_point next_byte_;
    std::size_t sent_ = 0;
};

// One address's requests for /health while slow clients hold the endpoint: the longest time it
// went without an answer.
struct AddressProbe {
    const char* source;
    double longest_wait = 0.0;
    double last_answer = 0.0;  // seconds into the attack
    int answered = 0;

    void ask(std::uint16_t port, std::chrono::steady_clock::time_point attack_started) {
        const auto reply = http_request(port, "GET", "/health", 1s, source);
        const double now =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - attack_started)
                .count();
        if (reply && reply->status == 200) {
            ++answered;
            last_answer = now;
        }
        longest_wait = std::max(longest_wait, now - last_answer);
    }
};

TEST_F(ApiHostile, SlowClientsHoldOneAddressOnlyAndOnlyUntilTheDeadline) {
    using Clock = std::chrono::steady_clock;
    constexpr const char* ATTACKER = "127.0.0.1";
    constexpr const char* OTHER = "127.0.0.2";
    const auto deadline = std::chrono::seconds(API_REQUEST_DEADLINE_SECONDS);
    const auto started = Clock::now();
    {
        SlowClientsOfOneAddress slow(rig.port, ATTACKER, 16, started);
        AddressProbe probes[] = {{OTHER}, {ATTACKER}};
        std::optional<std::size_t> held_after_one_second;
        // Long enough for the deadline to cut the held requests and the address to be answered
        // again.
        while (Clock::now() - started < deadline + 5s) {
            slow.step();
            if (!held_after_one_second && Clock::now() - started >= 1s) {
                held_after_one_second = slow.held();
            }
            for (AddressProbe& probe : probes) probe.ask(rig.port, started);
            read_console(200ms);
        }
        std::cout << "16 slow clients from " << ATTACKER << " for "
                  << std::chrono::duration<double>(Clock::now() - started).count()
                  << " s: " << held_after_one_second.value_or(0) << " held after 1 s, "
                  << slow.let_go() << " let go (the last after " << slow.last_let_go()
                  << " s); longest without an answer: " << OTHER << " " << probes[0].longest_wait
                  << " s (" << probes[0].answered << " answers), " << ATTACKER << " "
                  << probes[1].longest_wait << " s (" << probes[1].answered << " answers)\n";
        EXPECT_LE(held_after_one_second.value_or(99), API_PER_ADDRESS_CONNECTIONS);
        EXPECT_EQ(slow.let_go(), slow.count()) << "a slow request outlived its deadline";
        // The loop's own pace (a probe waits up to 1 s, then 200 ms) and a loaded machine's
        // slack.
        EXPECT_LE(slow.last_let_go(), std::chrono::duration<double>(deadline).count() + 3.0);
        EXPECT_LE(probes[0].longest_wait, 3.0) << "another address had to wait";
        EXPECT_GT(probes[1].answered, 0) << "the attackers' address was never answered again";
    }  // the slow clients' sockets closed
    expect_recovered("16 slow clients");
}

// A page that rebound its own name to 127.0.0.1 sends that name as Host: it is told nothing;
// loopback's own names, with or without a port, are answered.
TEST_F(ApiHostile, RequestsForAnotherHostAreRefused) {
    struct Case {
        const char* host;  // nullptr: no Host header (HTTP/1.0)
        int status;
    };
    const Case cases[] = {
        {"127.0.0.1", 200},
        {"127.0.0.1:4068", 200},
        {"localhost", 200},
        {"localhost:8080", 200},
        {"[::1]:4068", 200},
        {nullptr, 200},
        {"attacker.example", 421},
        {"attacker.example:4068", 421},
        {"127.0.0.2", 421},
        {"192.168.1.5", 421},
        {"localhost.attacker.example", 421},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.host ? c.host : "(none)");
        for (const char* path : {"/summary", "/metrics", "/history", "/health", "/"}) {
            const std::string request = c.host ? std::string("GET ") + path +
                                                     " HTTP/1.1\r\nHost: " + c.host +
                                                     "\r\nConnection: close\r\n\r\n"
                                               : std::string("GET ") + path + " HTTP/1.0\r\n\r\n";
            const auto reply = http_exchange(rig.port, request, 5s);
            ASSERT_TRUE(reply) << path;
            EXPECT_EQ(reply->status == 503 ? 200 : reply->status, c.status) << path;
            EXPECT_NE(reply->head.find("X-Content-Type-Options: nosniff"), std::string::npos);
            EXPECT_NE(reply->head.find("Content-Security-Policy: "), std::string::npos);
            if (c.status == 421) {
                EXPECT_EQ(reply->body.find(test::API_WALLET), std::string::npos) << path;
                EXPECT_EQ(reply->body.find("pool"), std::string::npos) << path;
            }
        }
    }
    expect_recovered("requests for another host");
}

// Connections that trickle a byte of an endless request every 2 s, from `addresses` loopback
// addresses (127.0.0.2 and on), opened again as soon as the endpoint lets one go, on a thread
// of their own until the object ends.
class SlowClients {
  public:
    SlowClients(std::uint16_t port, int addresses, int connections)
        : port_(port), addresses_(addresses), fds_(static_cast<std::size_t>(connections), -1) {
        thread_ = std::thread([this] { run(); });
    }
    ~SlowClients() {
        stop_ = true;
        thread_.join();
        for (const int fd : fds_) {
            if (fd >= 0) ::close(fd);
        }
    }
    // How many connections were opened again after the endpoint let them go.
    std::size_t reopened() const { return reopened_; }
    static std::string address(int k) { return "127.0.0." + std::to_string(2 + k); }

  private:
    void run() {
        const std::string request = "GET /summary HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Slow: ";
        auto next_byte = std::chrono::steady_clock::now();
        std::vector<std::size_t> sent(fds_.size(), 0);
        while (!stop_) {
            const bool trickle = std::chrono::steady_clock::now() >= next_byte;
            if (trickle) next_byte += 2s;
            for (std::size_t i = 0; i < fds_.size() && !stop_; ++i) {
                int& fd = fds_[i];
                if (fd >= 0) {  // has the endpoint let it go?
                    char byte = 0;
                    const ssize_t n = ::recv(fd, &byte, 1, MSG_DONTWAIT);
                    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
                        ::close(fd);
                        fd = -1;
                        ++reopened_;
                    }
                }
                if (fd < 0) {
                    const std::string source = address(static_cast<int>(i) % addresses_);
                    fd = test::connect_loopback(port_, source.c_str());
                    sent[i] = 0;
                }
                if (fd >= 0 && trickle) {
                    const char byte = sent[i] < request.size() ? request[sent[i]] : 'a';
                    ::send(fd, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
                    ++sent[i];
                }
            }
            std::this_thread::sleep_for(50ms);
        }
    }

    const std::uint16_t port_;
    const int addresses_;
    std::vector<int> fds_;  // the thread's alone until it has ended
    std::atomic<std::size_t> reopened_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// An honest client's requests, one after another for `seconds`, from `source`: how many were
// answered and the slowest answer.
struct HonestRecord {
    int sent = 0;
    int answered = 0;
    double slowest = 0.0;
};
HonestRecord honest_requests(std::uint16_t port, const char* source, std::chrono::seconds length) {
    HonestRecord record;
    const auto end = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < end) {
        const auto asked = std::chrono::steady_clock::now();
        const auto reply = http_request(port, "GET", "/summary", 30s, source);
        const double took =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - asked).count();
        ++record.sent;
        if (reply && reply->status == 200) {
            ++record.answered;
            record.slowest = std::max(record.slowest, took);
        }
        std::this_thread::sleep_for(250ms);
    }
    return record;
}

// 80 slow connections from 20 addresses leave the endpoint room: an honest client is answered
// all along, from an address of its own and from one of the attackers'. The bound is generous
// (the figures, and attacks that fill the endpoint: bench/endpoint-attacks.sh).
TEST_F(ApiHostile, HonestRequestsAreAnsweredWhileSlowClientsFromTwentyAddressesHoldOn) {
    SlowClients slow(rig.port, 20, 80);
    std::this_thread::sleep_for(1s);  // all of them connected and trickling
    HonestRecord own;
    HonestRecord shared;
    std::thread other([&] { shared = honest_requests(rig.port, "127.0.0.2", 6s); });
    own = honest_requests(rig.port, "127.0.0.1", 6s);
    other.join();
    std::cout << "80 slow clients from 20 addresses: from 127.0.0.1 " << own.answered << " of "
              << own.sent << " answered, the slowest in " << own.slowest << " s; from 127.0.0.2 "
              << shared.answered << " of " << shared.sent << ", the slowest in " << shared.slowest
              << " s; " << slow.reopened() << " slow connections let go and opened again\n";
    EXPECT_GT(own.sent, 0);
    EXPECT_EQ(own.answered, own.sent);
    EXPECT_EQ(shared.answered, shared.sent);
    EXPECT_LT(own.slowest, 20.0);
    EXPECT_LT(shared.slowest, 20.0);
}

// A request every millisecond. 3 s by default; VL_API_FLOOD_SECONDS=30 runs the full form.
TEST_F(ApiHostile, RequestFlood) {
    const char* configured = std::getenv("VL_API_FLOOD_SECONDS");
    const int seconds = configured != nullptr ? std::atoi(configured) : 3;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    auto next = std::chrono::steady_clock::now();
    std::size_t sent = 0;
    std::size_t answered = 0;
    const char* paths[] = {"/summary", "/metrics", "/health", "/history", "/", "/app.js"};
    while (std::chrono::steady_clock::now() < end) {
        const auto reply = http_request(rig.port, "GET", paths[sent % std::size(paths)], 2s);
        ++sent;
        if (reply && reply->status == 200) ++answered;
        if (sent % 100 == 0) read_console(1ms);  // the full 30 s form makes many shares
        next += 1ms;
        std::this_thread::sleep_until(next);
    }
    std::cout << "flood of " << seconds << " s: " << sent << " requests, " << answered
              << " answered 200\n";
    EXPECT_GT(answered, sent / 2);
    expect_recovered("request flood");
}

}  // namespace
}  // namespace vl
