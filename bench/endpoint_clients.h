// The clients of the endpoint benchmark: slow ones that hold connections, an honest one that
// times its answers, and a paced flood. All on loopback, each from the source address given.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace vl::bench {

// A TCP connection to 127.0.0.1:port from the loopback address `source`, non-blocking (the
// connection may still be under way when it returns); -1 when it cannot be started.
int connect_from(const std::string& source, std::uint16_t port);

// Connections that trickle a byte of an endless request every `byte_every` (or send nothing
// when idle), from `addresses` loopback addresses (127.0.0.2 and on), each opened again as
// soon as the endpoint lets it go, on a thread of their own until the object ends.
class SlowClients {
  public:
    struct Setting {
        std::uint16_t port = 0;
        int connections = 0;
        int addresses = 1;
        std::chrono::milliseconds byte_every{1900};
        bool idle = false;
    };
    explicit SlowClients(Setting setting);
    SlowClients(const SlowClients&) = delete;
    SlowClients& operator=(const SlowClients&) = delete;
    ~SlowClients();

    // The k-th attacking address, from 0: 127.0.0.2 and on.
    static std::string address(int k) { return "127.0.0." + std::to_string(2 + k); }
    // How many connections the endpoint let go (each opened again at once).
    std::size_t let_go() const { return let_go_; }
    // How many are open now (connected or connecting).
    std::size_t open() const { return open_; }

  private:
    struct Slow {
        int fd = -1;
        std::size_t sent = 0;
        std::chrono::steady_clock::time_point next_byte;
    };
    void run();
    bool ended(const Slow& slow) const;
    void trickle(Slow& slow, std::chrono::steady_clock::time_point now) const;

    const Setting setting_;
    std::vector<Slow> slow_;  // the thread's alone until it has ended
    std::atomic<std::size_t> let_go_{0};
    std::atomic<std::size_t> open_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

// One request of an honest client: whether it was answered 200 and how long the whole
// exchange took, from the start of its connection to the end of the answer.
struct HonestTry {
    bool answered = false;
    double seconds = 0.0;
};

// GET path from `source` with "Connection: close", waiting at most `timeout` for the answer.
HonestTry honest_request(const std::string& source, std::uint16_t port, const std::string& path,
                         std::chrono::milliseconds timeout);

// `tries` requests of /summary one after another from `source`, `pause` apart.
std::vector<HonestTry> honest_tries(const std::string& source, std::uint16_t port, int tries,
                                    std::chrono::milliseconds pause);

// How an honest client fared: "97/100 within 2 s, 99 answered, median 0.0031 s, slowest
// 2.4107 s".
std::string describe_tries(const std::vector<HonestTry>& tries, double within_seconds);

// A request every millisecond from 127.0.0.1 for `length`, /summary and /metrics alternately,
// each waited for at most 2 s before the next: the requests sent and those answered 200.
struct FloodCount {
    std::size_t sent = 0;
    std::size_t answered = 0;
};
FloodCount paced_flood(std::uint16_t port, std::chrono::seconds length);

}  // namespace vl::bench
