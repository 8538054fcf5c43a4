#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "mining/batch_device.h"

namespace vl::test {

// A scripted card: each batch takes the next step of the script (an outcome or a loss, and an
// optional action run while the "batch" is in flight). When the script runs out the card is
// lost, which ends the mining loop.
class FakeCard final : public BatchDevice {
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

    std::vector<Call> calls;

private:
    std::deque<Step> script_;
};

}  // namespace vl::test
