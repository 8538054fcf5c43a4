// Every thread of a running miner on its shared objects at once: the session thread takes notify,
// set_target and verdict lines and now and then sets up a new connection (the job emptied, the
// writer replaced), three mining threads on scripted cards re-check and submit, and the
// reporter reads the counters. Run under ThreadSanitizer, this is where a missing lock shows;
// in any build it checks that nothing submitted is lost or garbled.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "mining/mining_thread.h"
#include "mining/reporter.h"
#include "pool/fields.h"
#include "pool/handle_line.h"
#include "pool/pool_test_support.h"
#include "pool/submit.h"

namespace vl {
namespace {

using namespace std::chrono_literals;

constexpr int ROUNDS = 600;
constexpr int ROUNDS_PER_CONNECTION = 100;
constexpr std::size_t CARDS = 3;

// A card that reports the first nonce of every second batch; each batch takes a little time so
// that jobs change while batches are in flight.
class AlternateBatchesFind final : public OneShotCard {
  public:
    std::chrono::nanoseconds batch_bound(std::uint32_t, std::uint32_t,
                                         std::uint32_t) const override {
        return std::chrono::seconds(10);
    }

    Result<BatchOutcome> run_batch(const MiningHeader&, std::uint32_t, std::uint64_t base_nonce,
                                   std::uint32_t, std::uint32_t) override {
        std::this_thread::sleep_for(200us);
        return BatchOutcome{++batches_ % 2 == 0, base_nonce};
    }

  private:
    std::uint64_t batches_ = 0;
};

std::string notify_line(int round) {
    return R"({"method":"notify","params":{"job_id":"j)" + std::to_string(round) +
           R"(","header_prefix":")" + std::string(168, '1') + R"(","share_target":")" +
           std::string(64, 'f') + R"(","height":)" + std::to_string(round) + "}}\n";
}

// The nonce of a submit line: 16 hex digits, least significant byte first.
std::uint64_t nonce_value(const std::string& text) {
    const auto bytes =
        hex_field("{\"n\":\"" + text + "\"}", "n").value_or(std::vector<std::uint8_t>{});
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size() && i < 8; ++i)
        value |= std::uint64_t{bytes[i]} << (8 * i);
    return value;
}

// The miner's threads on one set of shared objects: the mining threads and the reporter run
// while the test plays the session thread.
class SharedRecord : public ::testing::Test {
  protected:
    // A new connection: the link gets the miner's end, a drain reads the pool's.
    void connect() {
        test::SocketPair pair = test::make_socket_pair();
        shared_.link.store_writer(std::move(pair.miner));
        pools_.push_back(std::make_unique<test::Drain>(std::move(pair.pool)));
    }

    void start_mining_threads_and_reporter() {
        for (std::size_t k = 0; k < CARDS; ++k) {
            threads_.emplace_back([this, k] {
                MiningLoop mining(cards_[k], shared_.job, shared_.status, {k, 16, 1},
                                  [this](std::uint64_t card, std::uint64_t nonce,
                                         const std::string& job_id, std::uint64_t connection) {
                                      submit_share(shared_.link, shared_.status, card, nonce,
                                                   job_id, connection);
                                  });
                while (keep_running_.load() && mining.step()) {
                }
            });
        }
        threads_.emplace_back([this] {
            RateReport report(CARDS);
            while (keep_running_.load()) {
                reports_.push_back(report.next(shared_.status, 0.001));
                std::this_thread::sleep_for(1ms);
            }
        });
    }

    // The session thread: now and then a new connection, and in every round a job, a target and
    // a verdict.
    void play_session() {
        for (int round = 0; round < ROUNDS; ++round) {
            if (round % ROUNDS_PER_CONNECTION == 0) {
                shared_.link.clear_writer();  // the connection loop after a lost session
                connect();                    // the next session's set-up
                shared_.job.clear_job();
            }
            handle_line(shared_.session, notify_line(round));
            handle_line(shared_.session, R"({"method":"set_target","params":{"share_target":")" +
                                             std::string(64, 'f') + "\"}}\n");
            handle_line(shared_.session, round % 3 == 0
                                             ? R"({"id":10,"result":false,"error":"low"})"
                                             : R"({"id":10,"result":true})");
            std::this_thread::sleep_for(1ms);
        }
    }

    void stop() {
        keep_running_.store(false);
        for (std::thread& t : threads_) t.join();
        shared_.link.clear_writer();
    }

    // Every line that reached a pool is a whole submit request for a job the pool announced,
    // each with an id of its own; gives how many there were.
    std::size_t expect_whole_submit_lines() {
        std::set<std::uint64_t> ids;
        std::size_t received = 0;
        for (const auto& pool : pools_) {
            for (const std::string& line : test::split_lines(pool->finish())) {
                ++received;
                const auto id = number_field(line, "id");
                const auto job = string_field(line, "job_id");
                const auto nonce = string_field(line, "nonce");
                const auto worker = string_field(line, "worker");
                EXPECT_TRUE(id && job && nonce && worker) << line;
                if (!(id && job && nonce && worker)) continue;
                EXPECT_EQ(line, submit_request(*id, *worker, *job, nonce_value(*nonce)) + "\n");
                EXPECT_TRUE(job->starts_with("j") && std::stoi(job->substr(1)) < ROUNDS) << line;
                EXPECT_EQ(nonce->size(), 16u);
                EXPECT_TRUE(ids.insert(*id).second) << "id used twice: " << *id;
            }
        }
        return received;
    }

    // Every verified share either went out (`received` of them) or was dropped with its line,
    // and took one id; every verdict and every card's work was counted.
    void expect_every_share_accounted_for(const std::vector<std::string>& events,
                                          std::size_t received) {
        std::size_t submit_events = 0;
        std::size_t dropped_events = 0;
        for (const std::string& message : events) {
            submit_events += message.find("] SUBMIT id=") != std::string::npos;
            dropped_events += message.find("] submit dropped (disconnected)") != std::string::npos;
        }
        EXPECT_EQ(submit_events, received);
        EXPECT_EQ(submit_events + dropped_events, shared_.link.verified_shares.load());
        EXPECT_EQ(shared_.link.next_submit_id.load(), 10 + shared_.link.verified_shares.load());
        EXPECT_EQ(shared_.status.accepted.load() + shared_.status.rejected.load(),
                  std::uint64_t{ROUNDS});
        EXPECT_EQ(shared_.status.low_diff_rejects.load(), shared_.status.rejected.load());
        for (std::size_t k = 0; k < CARDS; ++k) {
            EXPECT_GT(shared_.status.card(k)[CardCounter::nonces].load(), 0u) << k;
        }
    }

    test::SharedObjects shared_{{"c0", "c1", "c2"}, "w.rig", "d.devfee"};
    std::vector<std::unique_ptr<test::Drain>> pools_;  // the pool side of every connection
    std::atomic<bool> keep_running_{true};
    std::vector<AlternateBatchesFind> cards_ = std::vector<AlternateBatchesFind>(CARDS);
    std::vector<std::string> reports_;  // the reporter thread's, read once it has ended
    std::vector<std::thread> threads_;
};

TEST_F(SharedRecord, EveryThreadAtOnceLosesAndGarblesNothing) {
    test::StdoutCapture capture;
    start_mining_threads_and_reporter();
    play_session();
    stop();
    const std::vector<std::string> events = test::event_messages(capture.finish());

    const std::size_t received = expect_whole_submit_lines();
    EXPECT_EQ(received, shared_.status.submitted.load());
    EXPECT_GT(received, 0u);
    expect_every_share_accounted_for(events, received);
    ASSERT_FALSE(reports_.empty());
    EXPECT_NE(reports_.back().find("| total "), std::string::npos);
}

}  // namespace
}  // namespace vl
