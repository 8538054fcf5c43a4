// The listening socket handed to ApiServer::start is closed exactly once, whether the server
// starts or not: libmicrohttpd closes the socket it is given on some of its failures and not
// on others, and a second close() of a number that a thread has meanwhile opened again closes
// that thread's file. Every close() of this test program, libmicrohttpd's included, is seen
// here while a start is watched.
#include "api/api_server.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "net/listen.h"
#include "support/test_clock.h"

namespace {

std::atomic<bool> watching{false};
std::mutex closes_mutex;
std::vector<int> closes;  // guarded by closes_mutex: the numbers closed while watching

}  // namespace

extern "C" int close(int fd) {
    if (watching) {
        const std::lock_guard lock(closes_mutex);
        closes.push_back(fd);
    }
    return static_cast<int>(::syscall(SYS_close, fd));
}

namespace vl {
namespace {

std::set<int> open_descriptors() {
    std::set<int> fds;
    DIR* dir = ::opendir("/proc/self/fd");
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] != '.') fds.insert(std::atoi(entry->d_name));
    }
    const int own = ::dirfd(dir);
    ::closedir(dir);
    fds.erase(own);
    return fds;
}

// Threads started while it lives cannot be made: their default stack does not fit the
// address space.
class NoNewThreads {
  public:
    NoNewThreads() {
        pthread_getattr_default_np(&saved_);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        pthread_attr_setstacksize(&huge, std::size_t{1} << 47);
        pthread_setattr_default_np(&huge);
        pthread_attr_destroy(&huge);
    }
    ~NoNewThreads() {
        pthread_setattr_default_np(&saved_);
        pthread_attr_destroy(&saved_);
    }

  private:
    pthread_attr_t saved_;
};

TEST(ApiServerStart, ClosesTheListeningSocketExactlyOnce) {
    const MinerStatus status("w.rig", "d.devfee", {"card"});
    struct Case {
        const char* name;
        std::function<FileDescriptor()> socket;
        bool starts;
        bool no_threads;
    };
    const auto listening = [] {
        auto made = listen_tcp("127.0.0.1", 0);
        return made ? std::move(made).value() : FileDescriptor();
    };
    const auto not_a_socket = [] {
        return FileDescriptor(::open("/proc/self/stat", O_RDONLY | O_CLOEXEC));
    };
    const Case cases[] = {
        {"started, then stopped", listening, true, false},
        {"not a listening socket", not_a_socket, false, false},
        {"no thread can be made", listening, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::set<int> before = open_descriptors();
        FileDescriptor socket = c.socket();
        ASSERT_TRUE(socket);
        const int number = socket.get();
        {
            const std::lock_guard lock(closes_mutex);
            closes.clear();
        }
        watching = true;
        {
            std::optional<NoNewThreads> no_threads;
            if (c.no_threads) no_threads.emplace();
            auto started = ApiServer::start(std::move(socket), status, ApiIdentity{"1.1", "a/1"});
            no_threads.reset();
            EXPECT_EQ(static_cast<bool>(started), c.starts)
                << (started ? "" : started.error().message);
        }  // a server that started stops here
        watching = false;
        std::map<int, int> times;
        {
            const std::lock_guard lock(closes_mutex);
            for (const int fd : closes) ++times[fd];
        }
        EXPECT_EQ(times[number], 1) << "descriptor " << number;
        for (const auto& [fd, count] : times) EXPECT_EQ(count, 1) << "descriptor " << fd;
        EXPECT_EQ(open_descriptors(), before);
    }
}

// The endpoint keeps a rendering for a second of the status's clock, and the uptime it renders
// is that clock's too: a test that drives the clock drives both.
TEST(ApiServerClock, KeptDocumentsAndTheirUptimeFollowTheStatussClock) {
    static std::atomic<std::int64_t> now_ns{0};  // read by the server's thread too
    now_ns = std::chrono::nanoseconds(std::chrono::hours(5)).count();
    test::TestClock clock;
    clock.now = [] { return std::chrono::nanoseconds(now_ns.load()); };
    const auto advance = [](std::chrono::milliseconds by) {
        now_ns += std::chrono::nanoseconds(by).count();
    };
    const MinerStatus status("w.rig", "d.devfee", {"card"}, {}, {}, clock,
                             std::chrono::hours(5) - std::chrono::seconds(42));
    auto listening = listen_tcp("127.0.0.1", 0);
    ASSERT_TRUE(listening) << listening.error().message;
    auto server = ApiServer::start(std::move(listening).value(), status, ApiIdentity{"1.1", "a/1"});
    ASSERT_TRUE(server) << server.error().message;
    const auto uptime = [&server] {
        const ApiResponse summary = server.value()->answer("GET", "/summary");
        return nlohmann::json::parse(summary.body)["uptime_seconds"].get<double>();
    };

    EXPECT_EQ(uptime(), 42.0);
    advance(std::chrono::milliseconds(900));
    EXPECT_EQ(uptime(), 42.0);  // kept: younger than a second of the clock
    advance(std::chrono::milliseconds(200));
    EXPECT_DOUBLE_EQ(uptime(), 43.1);  // rendered again
}

}  // namespace
}  // namespace vl
