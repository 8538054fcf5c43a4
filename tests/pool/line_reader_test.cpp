#include "pool/line_reader.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "pool/pool_test_support.h"
#include "pool/session.h"

namespace vl {
namespace {

struct Expected {
    ReadStatus status;
    std::string line;
};

Expected line(std::string text) {
    return {ReadStatus::line, std::move(text)};
}
const Expected END{ReadStatus::end_of_stream, {}};
const Expected FAILURE{ReadStatus::failure, {}};

struct ReaderCase {
    const char* name;
    std::vector<std::string> chunks;  // written in order, then the writing side closes
    std::vector<Expected> results;    // of consecutive read_line calls
};

// Writes every chunk from a thread of its own, so chunks larger than the socket buffer work.
void send_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

std::vector<ReaderCase> reader_cases() {
    const std::string long_line = std::string(20'000, 'q') + "\n";
    // A two-byte character straddling the first 8192-byte receive.
    const std::string split_char = std::string(8191, 'a') + "\xC3\xA9" + "z\n";
    const std::string at_cap = std::string(MAX_LINE_BYTES - 1, 'c') + "\n";
    const std::string over_cap = std::string(MAX_LINE_BYTES, 'c') + "\n";
    const std::string over_cap_no_lf = std::string(MAX_LINE_BYTES + 1, 'c');
    return {
        {"A then B without LF", {"A\nB"}, {line("A\n"), line("B"), END, END}},
        {"lone LF", {"\n"}, {line("\n"), END}},
        {"nothing at all", {}, {END, END}},
        {"CRLF kept", {"x\r\n"}, {line("x\r\n"), END}},
        {"several lines in one receive",
         {"a\nb\nc\n"},
         {line("a\n"), line("b\n"), line("c\n"), END}},
        {"line across writes", {"ab", "c", "d\n"}, {line("abcd\n"), END}},
        {"20000 bytes across receives", {long_line}, {line(long_line), END}},
        {"character split between receives", {split_char}, {line(split_char), END}},
        {"invalid UTF-8 then a valid line", {"\xFF\xFE\n", "ok\n"}, {FAILURE, line("ok\n"), END}},
        {"truncated character at the end", {"ok\n", "\xE2\x82"}, {line("ok\n"), FAILURE, END}},
        {"surrogate rejected",
         {"\xED\xA0\x80\n", "\xE2\x82\xAC\n"},
         {FAILURE, line("\xE2\x82\xAC\n"), END}},
        {"line of exactly the cap", {at_cap, "next\n"}, {line(at_cap), line("next\n"), END}},
        {"line over the cap", {over_cap, "next\n"}, {FAILURE, line("next\n"), END}},
        {"over the cap without LF", {over_cap_no_lf}, {FAILURE, END}},
    };
}

TEST(LineReader, CutsTheStreamIntoLines) {
    for (const ReaderCase& c : reader_cases()) {
        SCOPED_TRACE(c.name);
        test::SocketPair pair = test::make_socket_pair();
        std::thread writer([&c, fd = std::move(pair.pool)]() mutable {
            for (const std::string& chunk : c.chunks) send_all(fd.get(), chunk);
        });  // the pool side closes when the thread's copy of the descriptor goes
        LineReader reader(std::move(pair.miner));
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            const ReadResult got = reader.read_line();
            EXPECT_EQ(got.status, c.results[i].status) << "call " << i;
            EXPECT_EQ(got.line.size(), c.results[i].line.size()) << "call " << i;
            EXPECT_TRUE(got.line == c.results[i].line) << "call " << i;
        }
        writer.join();
    }
}

// A pool streaming megabytes without a line feed: the reader gives up after the cap instead of
// taking in the whole stream, then skips the rest of that line.
TEST(LineReader, OverlongLineFailsBeforeTheStreamIsConsumed) {
    constexpr std::size_t TOTAL = 8 * MAX_LINE_BYTES;
    test::SocketPair pair = test::make_socket_pair();
    std::atomic<std::size_t> sent{0};
    std::thread writer([&sent, fd = std::move(pair.pool)] {
        const std::string chunk(65536, 'z');
        for (std::size_t done = 0; done < TOTAL; done += chunk.size()) {
            send_all(fd.get(), chunk);
            sent.store(done + chunk.size());
        }
        send_all(fd.get(), "\nafter\n");
    });
    LineReader reader(std::move(pair.miner));
    const ReadResult overlong = reader.read_line();
    EXPECT_EQ(overlong.status, ReadStatus::failure);
    EXPECT_EQ(overlong.failure, ReadFailure::too_long);
    // At most the cap, one receive and the socket buffers can have left the writer.
    EXPECT_LT(sent.load(), TOTAL);
    const ReadResult next = reader.read_line();
    EXPECT_EQ(next.status, ReadStatus::line);
    EXPECT_EQ(next.line, "after\n");
    EXPECT_EQ(reader.read_line().status, ReadStatus::end_of_stream);
    writer.join();
}

TEST(LineReader, ReceiveTimeOutIsAFailure) {
    test::SocketPair pair = test::make_socket_pair();
    const timeval timeout{0, 20'000};
    ASSERT_EQ(::setsockopt(pair.miner.get(), SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout), 0);
    LineReader reader(std::move(pair.miner));
    send_all(pair.pool.get(), "partial");  // no LF: the reader waits for more and times out
    const ReadResult read = reader.read_line();
    EXPECT_EQ(read.status, ReadStatus::failure);
    EXPECT_EQ(read.failure, ReadFailure::timed_out);
    EXPECT_EQ(read_end_detail(read), "receive time-out after 300 s");  // the session's time-out
}

// A watch is asked before every receive and again after each wait it names; when it gives up,
// the read fails, and the line in progress is still whole at the next read.
TEST(LineReader, AWatchThatGivesUpKeepsTheLineInProgress) {
    test::SocketPair pair = test::make_socket_pair();
    LineReader reader(std::move(pair.miner));
    int looks = 0;
    bool give_up = false;
    reader.set_watch([&]() -> std::optional<std::chrono::milliseconds> {
        ++looks;
        if (give_up) return std::nullopt;
        return std::chrono::milliseconds(5);
    });
    send_all(pair.pool.get(), "a line\npart");
    EXPECT_EQ(reader.read_line().line, "a line\n");
    const int before = looks;
    give_up = true;  // "part" is taken from the buffer, then the watch is asked
    ReadResult read = reader.read_line();
    EXPECT_EQ(read.status, ReadStatus::failure);
    EXPECT_EQ(read.failure, ReadFailure::given_up);
    EXPECT_GT(looks, before);
    give_up = false;
    send_all(pair.pool.get(), " two\n");
    read = reader.read_line();
    EXPECT_EQ(read.status, ReadStatus::line);
    EXPECT_EQ(read.line, "part two\n");
}

// Signals without SA_RESTART make a blocked receive fail with EINTR; the reader receives again.
TEST(LineReader, RepeatsAnInterruptedReceive) {
    struct sigaction action {};
    action.sa_handler = [](int) {};
    struct sigaction previous {};
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &previous), 0);
    test::SocketPair pair = test::make_socket_pair();
    std::atomic<bool> done{false};
    ReadResult result;
    std::thread reader_thread([&] {
        LineReader reader(std::move(pair.miner));
        result = reader.read_line();
        done.store(true);
    });
    for (int i = 0; i < 50 && !done.load(); ++i) {
        ::pthread_kill(reader_thread.native_handle(), SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    send_all(pair.pool.get(), "late\n");
    reader_thread.join();
    ::sigaction(SIGUSR1, &previous, nullptr);
    EXPECT_EQ(result.status, ReadStatus::line);
    EXPECT_EQ(result.line, "late\n");
}

TEST(LineReader, ClosesItsSocket) {
    test::SocketPair pair = test::make_socket_pair();
    { LineReader reader(std::move(pair.miner)); }
    char byte;
    EXPECT_EQ(::recv(pair.pool.get(), &byte, 1, 0), 0);  // the peer sees the end of stream
}

}  // namespace
}  // namespace vl
