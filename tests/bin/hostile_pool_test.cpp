// The whole miner on a real card against broken and hostile pools on the loopback port: the
// simulator's fault modes on the first connection (and a raw peer where the simulator cannot
// play the part). After every fault the miner must still be running, reconnect, and have a
// share on the next good job accepted.
#include <arpa/inet.h>
#include <dirent.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/file_descriptor.h"
#include "bin/loopback_pool.h"
#include "bin/raw_pool.h"
#include "support/private_loopback.h"
#include "support/process_memory.h"
#include "support/sanitizers.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;
using test::ChildProcess;
using test::DEVFEE_WORKER;
using test::offer_easy_job;
using test::RawPool;
using test::summary_number;
using test::summary_value;

const std::string& WALLET = test::TEST_WALLET;
const std::string WORKER = WALLET + ".hostile";
const std::string ACCEPTED = "ACCEPTED  (result:true)";
const std::uint16_t POOL_PORT = static_cast<std::uint16_t>(std::atoi(VL_TEST_POOL_PORT));

// Under the sanitizers everything runs several times slower; the limits only bound a hang.
constexpr auto STEP = 60s;

// The sanitizers' allocators hold on to freed memory (ASan's quarantine alone keeps up to
// 256 MiB), so resident memory only measures the miner itself in a build without them.
constexpr bool SANITIZED = test::ANY_SANITIZER;

std::unique_ptr<ChildProcess> start_simulator(const std::vector<std::string>& extra) {
    return test::start_pool_simulator(WORKER, extra);
}

std::unique_ptr<ChildProcess> start_miner(const std::vector<std::string>& dispatch = {
                                              "--threads", "65536", "--iters", "4"}) {
    std::vector<std::string> args = {"--wallet", WALLET, "--rig", "hostile"};
    args.insert(args.end(), dispatch.begin(), dispatch.end());
    return test::start_loopback_miner(args);
}

bool process_alive(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pid_text, name, state;
    stat >> pid_text >> name >> state;  // the miner's name has no blanks
    return stat && state != "Z" && state != "X";
}

// Whether one of the process's threads is inside send (the sendto system call, as
// /proc/<pid>/task/<tid>/syscall shows a thread that is not running); nullopt when the kernel
// does not show it.
std::optional<bool> a_thread_is_sending(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = ::opendir(tasks.c_str());
    if (dir == nullptr) return std::nullopt;
    bool shown = false;
    bool sending = false;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream syscall_file(tasks + "/" + entry->d_name + "/syscall");
        std::string number;
        if (!(syscall_file >> number)) continue;
        shown = true;
        if (number == std::to_string(SYS_sendto)) sending = true;
    }
    ::closedir(dir);
    if (!shown) return std::nullopt;
    return sending;
}

// Inodes of the TCP sockets in /proc/<pid>/net/tcp whose remote port is the pool's.
std::vector<std::string> pool_socket_inodes(pid_t pid) {
    std::vector<std::string> inodes;
    std::ifstream tcp("/proc/" + std::to_string(pid) + "/net/tcp");
    std::string line;
    std::getline(tcp, line);  // header
    char remote_port[8];
    std::snprintf(remote_port, sizeof remote_port, ":%04X", POOL_PORT);
    while (std::getline(tcp, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
        fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
            timeout >> inode;
        if (remote.ends_with(remote_port) && state == "01") inodes.push_back(inode);
    }
    return inodes;
}

// The process's descriptor of its established connection to the pool, if it has one.
std::optional<int> pool_socket_descriptor(pid_t pid) {
    const std::vector<std::string> inodes = pool_socket_inodes(pid);
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = ::opendir(fds.c_str());
    if (dir == nullptr) return std::nullopt;
    std::optional<int> found;
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        char target[128] = {};
        const std::string link = fds + "/" + entry->d_name;
        if (::readlink(link.c_str(), target, sizeof target - 1) <= 0) continue;
        for (const std::string& inode : inodes) {
            if (std::string(target) == "socket:[" + inode + "]") found = std::atoi(entry->d_name);
        }
    }
    ::closedir(dir);
    return found;
}

std::size_t open_descriptors(pid_t pid) {
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    DIR* dir = ::opendir(fds.c_str());
    if (dir == nullptr) return 0;
    std::size_t count = 0;
    while (const dirent* entry = ::readdir(dir)) count += entry->d_name[0] != '.';
    ::closedir(dir);
    return count;
}

// SO_RCVTIMEO of another process's socket, read through a copy of its descriptor (pidfd_getfd,
// allowed for a parent on its child); nullopt when the system does not allow that.
std::optional<timeval> receive_timeout_of(pid_t pid, int descriptor) {
#if defined(SYS_pidfd_open) && defined(SYS_pidfd_getfd)
    const FileDescriptor process(static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)));
    if (!process) return std::nullopt;
    const FileDescriptor copy(
        static_cast<int>(::syscall(SYS_pidfd_getfd, process.get(), descriptor, 0)));
    if (!copy) return std::nullopt;
    timeval timeout{};
    socklen_t size = sizeof timeout;
    if (::getsockopt(copy.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, &size) != 0) {
        return std::nullopt;
    }
    return timeout;
#else
    (void)pid;
    (void)descriptor;
    return std::nullopt;
#endif
}

// Waits for the line and fails the test (without stopping it) when it does not come.
std::string expect_line(ChildProcess& miner, const std::string& text,
                        std::chrono::milliseconds timeout = STEP) {
    auto found = miner.wait_for_line_containing(text, timeout);
    EXPECT_TRUE(found) << "no line with: " << text;
    return found.value_or("");
}

// The next "connection error: ..." line, with the reason only.
std::string next_connection_error(ChildProcess& miner) {
    const std::string prefix = "connection error: ";
    const std::string line = expect_line(miner, prefix);
    const auto at = line.find(prefix);
    return at == std::string::npos ? "" : line.substr(at + prefix.size());
}

// After the fault: the loop waits, the next session subscribes and authorizes, and a share on
// its job is accepted (verdicts are logged by the session, so they come after its SUBSCRIBED).
void expect_recovery(ChildProcess& miner) {
    expect_line(miner, "reconnecting in ");
    expect_line(miner, "SUBSCRIBED session=");
    expect_line(miner, "AUTHORIZED worker=" + WORKER);
    expect_line(miner, "JOB ");
    expect_line(miner, ACCEPTED);
    EXPECT_TRUE(process_alive(miner.pid()));
}

// Stops both; the pool saw no invalid share and accepted at least one. The miner is stopped
// right after its first verdict, so that share may be the 1-in-100 dev-fee one.
void finish(ChildProcess& miner, ChildProcess& sim) {
    miner.stop(SIGKILL);
    EXPECT_EQ(sim.stop(SIGTERM), 0);
    std::string simulator_output;
    for (const std::string& line : sim.lines()) simulator_output += line + "\n";
    EXPECT_EQ(summary_value(sim, "invalid"), "0") << simulator_output;
    EXPECT_GE(summary_number(sim, "accepted") + summary_number(sim, "accepted_devfee"), 1)
        << simulator_output;
}

std::size_t count_lines(const ChildProcess& process, const std::string& text) {
    std::size_t n = 0;
    for (const std::string& line : process.lines()) n += line.find(text) != std::string::npos;
    return n;
}

// --- faults on the first connection ------------------------------------------------------------

struct FaultCase {
    const char* name;
    std::vector<std::string> sim_args;
    std::vector<std::string> reasons;  // what the loop may report for the faulty session
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

class FaultyFirstConnection : public testing::TestWithParam<FaultCase> {};

TEST_P(FaultyFirstConnection, EndsTheSessionThenMinesOnTheNextConnection) {
    const FaultCase& c = GetParam();
    std::vector<std::string> args = {"--zero-bits", "12", "--faulty-connections", "1"};
    args.insert(args.end(), c.sim_args.begin(), c.sim_args.end());
    auto sim = start_simulator(args);
    auto miner = start_miner();
    const std::string reason = next_connection_error(*miner);
    EXPECT_NE(std::find(c.reasons.begin(), c.reasons.end(), reason), c.reasons.end()) << reason;
    expect_recovery(*miner);
    finish(*miner, *sim);
    EXPECT_GE(summary_number(*sim, "connections"), 2);
}

INSTANTIATE_TEST_SUITE_P(
    HostilePool, FaultyFirstConnection,
    testing::Values(
        FaultCase{"InvalidUtf8", {"--invalid-utf8"}, {"connection closed / read error"}},
        // Random bytes after every line: the first one that is not UTF-8 ends the session, in
        // the authorize phase or later.
        FaultCase{"BinaryGarbage",
                  {"--binary-garbage", "--seed", "11"},
                  {"EOF during authorize", "connection closed / read error"}},
        FaultCase{"ClosesMidLine", {"--close-mid-line"}, {"connection closed / read error"}},
        FaultCase{
            "ClosesDuringSubscribe", {"--close-during", "subscribe"}, {"EOF during subscribe"}},
        FaultCase{
            "ClosesDuringAuthorize", {"--close-during", "authorize"}, {"EOF during authorize"}},
        // Accepts and closes at once: the subscribe request may or may not get out first.
        FaultCase{
            "ClosesOnAccept", {"--refuse"}, {"EOF during subscribe", "subscribe write failed"}},
        FaultCase{"ClosesAfterThreeLines",
                  {"--close-after-lines", "3"},
                  {"connection closed / read error"}}),
    [](const testing::TestParamInfo<FaultCase>& p) { return std::string(p.param.name); });

// Junk lines that are valid UTF-8 are ignored: the session goes on and shares are accepted.
TEST(HostilePool, JunkLinesAreIgnored) {
    auto sim = start_simulator({"--zero-bits", "12", "--garbage", "--seed", "5"});
    auto miner = start_miner();
    expect_line(*miner, "AUTHORIZED worker=" + WORKER);
    for (int i = 0; i < 20; ++i) expect_line(*miner, ACCEPTED);
    finish(*miner, *sim);
    EXPECT_EQ(summary_value(*sim, "connections"), "1");
    EXPECT_EQ(count_lines(*miner, "connection error"), 0u);
    EXPECT_EQ(count_lines(*miner, "REJECTED"), 0u);
}

// A pool that accepts and never speaks: the miner waits on the socket's 300 s receive time-out
// (read from its own socket, not waited for); here the pool gives up first and closes.
TEST(HostilePool, SilentPoolLeavesTheReceiveTimeOutInCharge) {
    auto sim = start_simulator({"--zero-bits", "12", "--silent", "--close-after-seconds", "6",
                                "--faulty-connections", "1"});
    auto miner = start_miner();
    expect_line(*miner, "connecting to ");
    std::optional<int> descriptor;
    for (int i = 0; i < 100 && !descriptor; ++i) {
        descriptor = pool_socket_descriptor(miner->pid());
        if (!descriptor) std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(descriptor) << "the miner holds no connection to the pool";
    // The session sets the time-out right after its connect, so a look in between finds none
    // yet: look again for a while.
    std::optional<timeval> timeout = receive_timeout_of(miner->pid(), *descriptor);
    for (int i = 0; i < 100 && timeout && timeout->tv_sec == 0 && timeout->tv_usec == 0; ++i) {
        std::this_thread::sleep_for(20ms);
        timeout = receive_timeout_of(miner->pid(), *descriptor);
    }
    if (timeout) {
        EXPECT_EQ(timeout->tv_sec, 300);
        EXPECT_EQ(timeout->tv_usec, 0);
    } else {
        std::cout << "note: this system does not let the test copy the miner's socket; the "
                     "session unit test checks the receive time-out instead\n";
    }
    EXPECT_EQ(next_connection_error(*miner), "EOF during subscribe");
    expect_recovery(*miner);
    finish(*miner, *sim);
}

// A line of 256 MiB without a line feed: the miner gives up on it after its line limit, the
// session ends, the next connection mines. Memory grows by far less than the line.
TEST(HostilePool, EndlessLineEndsTheSessionWithMemoryBounded) {
    auto miner = start_miner();
    // Nobody listens yet: the miner is up, its card idle, and it waits for its second attempt.
    EXPECT_EQ(next_connection_error(*miner), "connect: Connection refused");
    expect_line(*miner, "reconnecting in 2s ...");
    const long idle_peak = test::status_kib(miner->pid(), "VmHWM");
    ASSERT_GT(idle_peak, 0);
    auto sim = start_simulator(
        {"--zero-bits", "12", "--long-line-mib", "256", "--faulty-connections", "1"});

    expect_line(*miner, "JOB ");
    EXPECT_EQ(next_connection_error(*miner), "connection closed / read error");
    expect_recovery(*miner);
    const long peak = test::status_kib(miner->pid(), "VmHWM");
    const long resident = test::status_kib(miner->pid(), "VmRSS");
    std::cout << "miner memory: peak " << idle_peak << " KiB idle, " << peak
              << " KiB after the 256 MiB line; resident " << resident << " KiB\n";
    if (!SANITIZED) {
        EXPECT_LT(peak - idle_peak, 32 * 1024);
    }
    finish(*miner, *sim);
}

// Nobody listens: the waits grow 2, 4, 8 s (the rest of the series is checked by
// scripts/refused-pool.sh); then the pool comes up and the next attempt mines.
TEST(HostilePool, RefusedConnectionsWaitLongerEachTime) {
    auto miner = start_miner();
    for (const char* wait : {"2", "4", "8"}) {
        EXPECT_EQ(next_connection_error(*miner), "connect: Connection refused");
        const std::string line = expect_line(*miner, "reconnecting in ");
        EXPECT_TRUE(line.ends_with(std::string("reconnecting in ") + wait + "s ...")) << line;
    }
    const std::size_t descriptors = open_descriptors(miner->pid());
    auto sim = start_simulator({"--zero-bits", "12"});
    expect_line(*miner, "SUBSCRIBED session=");
    expect_line(*miner, ACCEPTED);
    // The failed attempts left no descriptor behind: now only the connection's two are new.
    EXPECT_EQ(open_descriptors(miner->pid()), descriptors + 2);
    finish(*miner, *sim);
}

// The id of an "ACCEPTED" line, if it is one.
std::optional<std::uint64_t> accepted_id(const std::string& line) {
    static const std::regex VERDICT_ID(R"(ACCEPTED  \(result:true\)  \{"id":(\d+),)");
    std::smatch m;
    if (!std::regex_search(line, m, VERDICT_ID)) return std::nullopt;
    return std::stoull(m[1]);
}

constexpr std::uint64_t BURST = 5000;
constexpr std::uint64_t FIRST_BURST_ID = 1'000'000;  // the simulator's, far above ours

// Thousands of verdict lines at once: each is counted and logged, the session goes on and the
// miner's own shares are accepted on the same connection.
TEST(HostilePool, BurstOfVerdictsIsTakenInStride) {
    auto sim = start_simulator({"--zero-bits", "12", "--verdict-burst", std::to_string(BURST),
                                "--faulty-connections", "1"});
    auto miner = start_miner();
    expect_line(*miner, R"(ACCEPTED  (result:true)  {"id":)" +
                            std::to_string(FIRST_BURST_ID + BURST - 1) + ",");
    // A share of the miner's own after the burst, still on the first connection.
    EXPECT_TRUE(miner->wait_for_line(
        [](const std::string& line) {
            return accepted_id(line).value_or(FIRST_BURST_ID) < FIRST_BURST_ID;
        },
        STEP));
    std::uint64_t burst_lines = 0;
    for (const std::string& line : miner->lines()) {
        const std::uint64_t id = accepted_id(line).value_or(0);
        burst_lines += id >= FIRST_BURST_ID && id < FIRST_BURST_ID + BURST;
    }
    EXPECT_EQ(burst_lines, BURST);
    EXPECT_EQ(count_lines(*miner, "connection error"), 0u);
    EXPECT_TRUE(process_alive(miner->pid()));
    finish(*miner, *sim);
    EXPECT_EQ(summary_value(*sim, "connections"), "1");
}

// The largest submit id in lines that contain "SUBMIT id=".
std::uint64_t last_submit_id(const ChildProcess& miner) {
    static const std::regex SUBMIT_ID("SUBMIT id=(\\d+)");
    std::uint64_t last = 0;
    for (const std::string& line : miner.lines()) {
        std::smatch m;
        if (std::regex_search(line, m, SUBMIT_ID))
            last = std::max<std::uint64_t>(last, std::stoull(m[1]));
    }
    return last;
}

// Keeps the kernel's TCP send buffers small on this test's own loopback, for the miner started
// afterwards: a few hundred submissions then fill them however slowly a software card on a busy
// machine finds its shares. Left to autotuning, the miner's buffer grows to a few MiB, which a
// loaded machine's card may not fill before the pool reads again. Does nothing on the machine's
// shared loopback, or where the namespace's settings may not be written.
void keep_send_buffers_small() {
    if (test::enter_private_loopback() == test::LoopbackKind::shared) return;
    std::ofstream("/proc/sys/net/ipv4/tcp_wmem") << "4096 16384 65536\n";
}

// Polls until a thread of the miner has been inside send for a while (three looks 100 ms
// apart): its line does not fit into the full buffers. True when that happens, false if not
// within the time, nullopt where the kernel does not show what threads are doing.
std::optional<bool> wait_until_a_sender_blocks(ChildProcess& miner, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int looks = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const std::optional<bool> sending = a_thread_is_sending(miner.pid());
        if (!sending) return sending;
        looks = *sending ? looks + 1 : 0;
        if (looks == 3) return true;
        // Keeps the miner's standard output flowing while we wait.
        miner.wait_for_line([](const std::string&) { return false; }, 100ms);
    }
    return false;
}

// A pool that stops reading for a while: the submitting thread waits for the writer (its send
// blocks, nothing is dropped) and goes on when the pool reads again; every share it sent is
// judged and accepted.
TEST(HostilePool, StalledReaderHoldsSubmissionsUntilItReadsAgain) {
    // Every nonce is a share and batches are tiny, so submit lines stream out until the
    // buffers between miner and pool are full. One job for the whole run, so that every share
    // stays valid however long it waited.
    keep_send_buffers_small();
    auto sim = start_simulator({"--zero-bits", "0", "--job-interval", "600", "--recv-buffer",
                                "4096", "--stop-reading-after-seconds", "2", "--stop-reading-for",
                                "30", "--faulty-connections", "1"});
    auto miner = start_miner({"--threads", "64", "--iters", "1"});
    expect_line(*miner, "AUTHORIZED worker=" + WORKER);
    const std::optional<bool> blocked = wait_until_a_sender_blocks(*miner, 25s);
    if (!blocked) GTEST_SKIP() << "this kernel does not show what threads are doing";
    ASSERT_TRUE(*blocked) << "the submissions never filled the buffers";
    // While the pool does not read (until 32 s), the waiting share is neither sent nor dropped.
    const std::uint64_t blocked_after = last_submit_id(*miner);
    miner->wait_for_line([](const std::string&) { return false; }, 1s);
    EXPECT_EQ(last_submit_id(*miner), blocked_after);
    // The pool reads again: submissions go on past the one that waited, and their verdicts come.
    const std::string resumed =
        R"(ACCEPTED  (result:true)  {"id":)" + std::to_string(blocked_after + 50) + ",";
    expect_line(*miner, resumed, 120s);
    const std::uint64_t judged_up_to = blocked_after + 50;
    miner->stop(SIGKILL);

    // Every share up to that verdict was accepted: none was dropped or lost on the way.
    std::uint64_t accepted_verdicts = 0;
    for (const std::string& line : miner->lines()) {
        const auto id = accepted_id(line);
        accepted_verdicts += id.has_value() && *id <= judged_up_to;
    }
    EXPECT_EQ(accepted_verdicts, judged_up_to - 10 + 1);  // ids start at 10
    EXPECT_EQ(count_lines(*miner, "submit dropped"), 0u);
    EXPECT_EQ(count_lines(*miner, "connection error"), 0u);
    EXPECT_EQ(count_lines(*miner, "REJECTED"), 0u);
    EXPECT_EQ(sim->stop(SIGTERM), 0);
    EXPECT_EQ(summary_value(*sim, "invalid"), "0");
}

// --- a raw peer for what the simulator cannot do (bin/raw_pool.h) ---------------------------

// A pool that stops reading for good while the miner's submission waits on it, and then sends
// a line that ends the session: the connection has failed, so the waiting submission must give
// up and the loop must go on to its next connection, although the pool holds the socket open
// and never reads it.
TEST(HostilePool, StalledReaderCannotHoldTheMinerOnceTheSessionHasEnded) {
    keep_send_buffers_small();
    RawPool pool;
    ASSERT_TRUE(pool.listening());
    auto miner = start_miner({"--threads", "64", "--iters", "1"});
    ASSERT_TRUE(pool.accept_miner(STEP));
    // From here on the pool reads nothing.
    ASSERT_TRUE(offer_easy_job(pool, "j1"));
    expect_line(*miner, "JOB j1 ");
    const std::optional<bool> blocked = wait_until_a_sender_blocks(*miner, 60s);
    if (!blocked) GTEST_SKIP() << "this kernel does not show what threads are doing";
    ASSERT_TRUE(*blocked) << "the submissions never filled the buffers";

    ASSERT_TRUE(pool.send("\xff\xfe\n"));  // not UTF-8: the session ends
    EXPECT_EQ(next_connection_error(*miner), "connection closed / read error");
    ASSERT_TRUE(miner->wait_for_line_containing("reconnecting in 2s ...", 20s))
        << "the connection loop waits for the writer that the stalled send holds";
    expect_line(*miner, "submit dropped (disconnected)");

    // A good pool takes the port over; the miner mines there.
    pool.stop_listening();
    auto sim = start_simulator({"--zero-bits", "12"});
    expect_line(*miner, "SUBSCRIBED session=sim-1");
    expect_line(*miner, ACCEPTED);
    finish(*miner, *sim);
}

}  // namespace
}  // namespace vl
