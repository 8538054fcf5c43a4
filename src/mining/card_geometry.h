#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "mining/geometry_tuner.h"
#include "base/clock.h"

namespace vl {

// The geometry of one card's batches: the user's, fixed, or the tuner's, fed with the time
// each batch took.
class CardGeometry {
  public:
    // Fixed at threads x iters.
    CardGeometry(std::uint32_t threads, std::uint32_t iters);
    // Chosen by measurement on a card of this shape, its batches timed by `clock`'s steady
    // time (which outlives the geometry).
    CardGeometry(const DeviceShape& shape, const TunerSettings& settings, const Clock& clock);

    bool automatic() const { return tuner_.has_value(); }

    // The geometry the card starts with, before any job is known.
    Geometry first() const;

    // The geometry of the batch about to run on a job of zero_bits; starts its clock.
    Geometry next(std::uint32_t zero_bits);

    // The batch begun by the last next() has ended, having moved the card through `covered`
    // nonces, in full or stopped early at a find. When the tuner has just settled on a size
    // for the first time, or on one that differs markedly from the last one told: the text that
    // says what it chose, "{} threads x {} iters = {} nonces/dispatch, {} ms per batch".
    std::optional<std::string> finished(std::uint64_t covered, bool stopped_early);

    // A settled size is told again only when its nonces per batch differ from those last told
    // by at least this factor, either way: a card whose rate wanders (heat, a shared machine)
    // is retuned quietly.
    static constexpr double MARKED_CHANGE = 1.5;

  private:
    std::chrono::nanoseconds now() const;

    Geometry fixed_;
    std::optional<GeometryTuner> tuner_;
    const Clock* clock_ = nullptr;  // none for a fixed geometry, which times nothing
    Geometry running_;
    std::uint32_t running_zero_bits_ = 0;
    std::chrono::nanoseconds started_{0};
    // Batches that stopped at a find, gathered until they add up to a target's time: one such
    // batch covers a random part of itself, so alone its rate says little.
    BatchSample early_{};
    std::uint64_t told_nonces_ = 0;  // of the last size told; 0: none yet
};

}  // namespace vl
