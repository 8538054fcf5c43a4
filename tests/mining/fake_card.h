#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "mining/mining_card.h"
#include "mining/recovery.h"

namespace vl::test {

// A scripted card: each batch takes the next step of the script (an outcome or a loss, and an
// optional action run while the "batch" is in flight), each re-opening the next step of its
// own script. When the batch script runs out the card fails; when it fails with no re-opening
// scripted it is gone for good (as if its devices never finished), which ends the mining loop.
class FakeCard final : public MiningCard {
  public:
    struct Call {
        MiningHeader header;
        std::uint32_t zero_bits;
        std::uint64_t base_nonce;
        std::uint32_t threads;
        std::uint32_t iters;
    };
    struct Step {
        Result<BatchOutcome> outcome = BatchOutcome{};
        std::function<void()> during_batch;
    };

    void then(Step step) { script_.push_back(std::move(step)); }
    void then_nothing(int batches = 1) {
        for (int i = 0; i < batches; ++i) then({});
    }
    void then_found(std::uint64_t nonce, std::function<void()> during = {}) {
        then({BatchOutcome{true, nonce}, std::move(during)});
    }

    void then_lost(std::string why = "scripted loss") {
        then_failed(Error{ErrorKind::gone, std::move(why)});
    }
    void then_failed(Error failure) { then({std::move(failure), {}}); }

    // The next re-opening succeeds, or fails with this reason (leaving its device behind).
    void then_reopen() { reopenings_.push_back(Reopening{std::nullopt, false}); }
    void then_reopen_failing(std::string why, bool left_behind = false) {
        reopenings_.push_back(Reopening{std::move(why), left_behind});
    }

    Result<BatchOutcome> run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                   std::uint64_t base_nonce, std::uint32_t threads,
                                   std::uint32_t iters) override {
        calls.push_back({header, zero_bits, base_nonce, threads, iters});
        if (script_.empty()) return Error{"script exhausted"};
        Step step = std::move(script_.front());
        script_.pop_front();
        if (step.during_batch) step.during_batch();
        return step.outcome;
    }

    std::chrono::nanoseconds batch_bound(std::uint32_t, std::uint32_t,
                                         std::uint32_t) const override {
        return std::chrono::seconds(10);
    }

    void release() override {
        ++releases;
        if (reopenings_.empty()) left_behind_ = MAX_DEVICES_LEFT_BEHIND;
    }

    Result<void> reopen() override {
        ++reopens;
        if (reopenings_.empty()) return Error{"nothing scripted"};
        Reopening next = std::move(reopenings_.front());
        reopenings_.pop_front();
        if (next.left_behind) ++left_behind_;
        if (next.failure) return Error{*next.failure};
        return {};
    }

    std::size_t devices_left_behind() const override { return left_behind_; }

    std::vector<Call> calls;
    int releases = 0;
    int reopens = 0;

  private:
    struct Reopening {
        std::optional<std::string> failure;
        bool left_behind;
    };
    std::deque<Step> script_;
    std::deque<Reopening> reopenings_;
    std::size_t left_behind_ = 0;
};

}  // namespace vl::test
