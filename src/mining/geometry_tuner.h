#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "base/dispatch_limits.h"

// How a card chooses its own dispatch geometry when the user gives none.
//
// A batch costs a fixed amount on top of its nonces (submission, the fence wait and wake-up,
// the read-back, the host's work before the next submission: tens of microseconds on a real
// driver, about 20 us on lavapipe), and a card takes a new job only between batches. A long
// batch spends a smaller share of the time on that fixed cost; a short one switches jobs
// sooner, and the part of a batch that runs after its job was replaced is wasted. With a
// fixed cost c and a job every J seconds the loss is about c / T + T / (2 J) for batches of T
// seconds, smallest at T = sqrt(2 c J): 55 ms for c = 50 us and the 30-s job interval of a
// typical pool. The tuner aims at 50 ms (idle share 0.1% at 50 us per batch; job switches
// wait 25 ms on average) and keeps a batch between 35 and 70 ms before it changes anything.
//
// Pure: it only sees the nonces and durations of the batches it is told about, and what the
// card said about itself.
namespace vl {

// One dispatch: threads x iters nonces.
struct Geometry {
    std::uint32_t threads = 0;
    std::uint32_t iters = 1;

    std::uint64_t nonces() const { return std::uint64_t{threads} * iters; }
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

// What the tuner knows about the card before it has measured anything.
struct DeviceShape {
    // Threads that keep every compute unit of the card busy: its units times their resident
    // invocations when the driver says so, a generous guess otherwise.
    std::uint32_t fill_threads = 0;
    // Software rasterisers cut a batch into dispatches of a quarter of an expected find
    // (batch_slices.h), each at least this many threads; 0 on hardware, which never cuts.
    std::uint32_t slice_minimum = 0;
};

// Nonces per invocation the tuner prefers: from 64 up the per-invocation set-up is a small
// share of the work (lavapipe's rate climbs with iters up to there, then stays flat), and
// with many short invocations the last wave of a dispatch leaves the card idle only briefly.
inline constexpr std::uint32_t PREFERRED_ITERS = 64;
// Threads that fill a GPU whose driver gives no figures: more than the largest cards hold.
inline constexpr std::uint32_t DEFAULT_FILL_THREADS = 131'072;

// The card's shape from the driver's figures (0 where unknown) and the kind of device.
DeviceShape device_shape(std::uint32_t compute_units, std::uint32_t invocations_per_unit,
                         std::uint32_t slice_minimum);

// The geometry that tests about `nonces` nonces per batch on the card with jobs of `zero_bits`:
// whole workgroups, at least the card's fill when the batch is that large, PREFERRED_ITERS per
// thread where the threads allow it, never more iters than the card's slices allow on a
// software rasteriser, at most MAX_THREADS threads and a product below 2^32.
Geometry geometry_for(std::uint64_t nonces, std::uint32_t zero_bits, const DeviceShape& shape);

struct TunerSettings {
    double target_seconds = 0.050;
    double band_low = 0.7;   // times the target: a shorter batch is retuned
    double band_high = 1.4;  // times the target: a longer batch is retuned
    // Once settled, a change needs this many batches at the current size, judged by their
    // median rate, so that a batch or two held up by other work change nothing.
    std::size_t window = 5;
    // The longer history, of batches at any size since the first, whose median a change that
    // is not sudden follows.
    std::size_t history = 15;
    // A median of `window` batches this far from the history's, either way, is a change of the
    // card's own rate, and is followed at once.
    double sudden_change = 1.6;
    // Resizes smaller than this factor are not made.
    double least_step = 1.25;
    // Nonces of the first batch, before anything is known: short on every card.
    std::uint64_t first_nonces = 65'536;
};

// One finished batch: the nonces it moved the card through and how long it took.
struct BatchSample {
    std::uint64_t nonces = 0;
    double seconds = 0;
};

// The tuner of one card. Until it first settles it resizes after every batch, straight to the
// size the last batch's rate gives the target; once a batch lands in the band it has settled.
// From then on it resizes only when the median rate of `window` batches at the current size
// puts the batch out of the band: to the size that median gives when the change is sudden,
// else to the size the median of the longer history gives. It has settled again at the first
// batch in the band, or the first window whose median is.
class GeometryTuner {
  public:
    explicit GeometryTuner(DeviceShape shape, TunerSettings settings = {});

    // The geometry of the next batch, for a job of zero_bits.
    Geometry next(std::uint32_t zero_bits) const {
        return geometry_for(nonces_, zero_bits, shape_);
    }

    // Nonces per batch the tuner aims at now.
    std::uint64_t nonces() const { return nonces_; }

    // Records a finished batch. Gives the measured batch time when the tuner has just settled
    // (the first time, or after a resize), so that the caller can say what it chose.
    std::optional<double> record(const BatchSample& sample);

    bool settled() const { return settled_; }
    double target_seconds() const { return settings_.target_seconds; }

  private:
    // Nonces per batch for the target at `rate` nonces per second, within the limits.
    std::uint64_t nonces_for_rate(double rate) const;
    bool in_band(double seconds) const;

    DeviceShape shape_;
    TunerSettings settings_;
    std::uint64_t nonces_;
    bool searching_ = true;  // has never settled
    bool settled_ = false;
    std::array<double, 16> rates_{};    // nonces per second of the batches at this size
    std::size_t rate_count_ = 0;        // how many of rates_ are filled, oldest first
    std::array<double, 16> history_{};  // nonces per second of the latest batches, any size
    std::size_t history_count_ = 0;
};

// "{} threads x {} iters = {} nonces/dispatch, {} ms per batch": what a card settled on.
std::string describe_geometry(const Geometry& geometry, double batch_seconds);

}  // namespace vl
