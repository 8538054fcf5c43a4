#include "mining/gpu_mining_card.h"

#include "lib/card_reopen.h"

namespace vl {

Result<BatchOutcome> GpuMiningCard::run_batch(const MiningHeader& header, std::uint32_t zero_bits,
                                              std::uint64_t base_nonce, std::uint32_t threads,
                                              std::uint32_t iters) {
    if (!card_) return Error{"the card is not open"};
    return card_->run_batch(header, zero_bits, base_nonce, threads, iters);
}

std::chrono::nanoseconds GpuMiningCard::batch_bound(std::uint32_t zero_bits, std::uint32_t threads,
                                                    std::uint32_t iters) const {
    return card_ ? card_->batch_bound(zero_bits, threads, iters) : std::chrono::nanoseconds(0);
}

void GpuMiningCard::release() {
    if (!card_) return;
    if (card_->release()) ++left_behind_;
    card_.reset();
}

Result<void> GpuMiningCard::reopen() {
    release();
    ReopenOutcome reopened = reopen_card(identity_, options_);
    if (reopened.left_behind) ++left_behind_;
    if (!reopened.card) return reopened.failure;
    card_ = std::move(reopened.card);
    card_->note_dispatch_bounds_in(bound_note_);
    return {};
}

void GpuMiningCard::note_call_bounds_in(std::atomic<std::int64_t>& until_ns) {
    bound_note_ = &until_ns;
    if (card_) card_->note_dispatch_bounds_in(bound_note_);
}

}  // namespace vl
