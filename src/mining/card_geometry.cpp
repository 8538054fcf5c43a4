#include "mining/card_geometry.h"

#include <limits>

namespace vl {

CardGeometry::CardGeometry(std::uint32_t threads, std::uint32_t iters)
    : fixed_{threads, iters}, running_(fixed_) {}

CardGeometry::CardGeometry(const DeviceShape& shape, const TunerSettings& settings,
                           const Clock& clock)
    : tuner_(std::in_place, shape, settings), clock_(&clock) {
    running_ = first();
}

Geometry CardGeometry::first() const {
    // No job yet, so no target that would cut the batch into slices.
    return tuner_ ? tuner_->next(std::numeric_limits<std::uint32_t>::max()) : fixed_;
}

Geometry CardGeometry::next(std::uint32_t zero_bits) {
    if (!tuner_) return fixed_;
    running_ = tuner_->next(zero_bits);
    running_zero_bits_ = zero_bits;
    started_ = now();
    return running_;
}

std::optional<std::string> CardGeometry::finished(std::uint64_t covered, bool stopped_early) {
    if (!tuner_) return std::nullopt;
    BatchSample sample{covered, std::chrono::duration<double>(now() - started_).count()};
    if (stopped_early) {
        early_.nonces += sample.nonces;
        early_.seconds += sample.seconds;
        if (early_.seconds < tuner_->target_seconds()) return std::nullopt;
        sample = early_;
        early_ = {};
    }
    const std::optional<double> settled = tuner_->record(sample);
    if (!settled) return std::nullopt;
    const Geometry chosen = tuner_->next(running_zero_bits_);
    const double change = static_cast<double>(chosen.nonces()) / static_cast<double>(told_nonces_);
    if (told_nonces_ != 0 && change < MARKED_CHANGE && change > 1 / MARKED_CHANGE) {
        return std::nullopt;
    }
    told_nonces_ = chosen.nonces();
    // The full batch's time at the rate just measured, for the geometry now chosen.
    const double per_nonce = *settled / static_cast<double>(tuner_->nonces());
    return describe_geometry(chosen, per_nonce * static_cast<double>(chosen.nonces()));
}

std::chrono::nanoseconds CardGeometry::now() const {
    return clock_ != nullptr ? clock_->steady() : std::chrono::nanoseconds(0);
}

}  // namespace vl
