#include "mining/geometry_tuner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace vl {
namespace {

// threads x iters must fit in 32 bits: the kernel counts a thread's offset in the batch so.
constexpr std::uint64_t MAX_BATCH_NONCES = 0xFFFF'FFFFu;

std::uint64_t round_up_to_workgroups(std::uint64_t threads) {
    return (threads + WORKGROUP_SIZE - 1) / WORKGROUP_SIZE * WORKGROUP_SIZE;
}

// The most iters a thread may run on a card that cuts batches into slices of a quarter of an
// expected find, so that a slice of its fewest threads still holds no more than that.
std::uint64_t iters_allowed(std::uint32_t zero_bits, const DeviceShape& shape) {
    if (shape.slice_minimum == 0 || zero_bits > 34) return MAX_BATCH_NONCES;
    const std::uint64_t per_slice = zero_bits < 2 ? 1 : std::uint64_t{1} << (zero_bits - 2);
    return std::max<std::uint64_t>(1, per_slice / shape.slice_minimum);
}

void push(std::array<double, 16>& values, std::size_t& count, std::size_t most, double value) {
    if (count == most) {
        std::copy(values.begin() + 1, values.begin() + static_cast<std::ptrdiff_t>(count),
                  values.begin());
        --count;
    }
    values[count++] = value;
}

double median(const std::array<double, 16>& values, std::size_t count) {
    std::array<double, 16> sorted = values;
    const auto end = sorted.begin() + static_cast<std::ptrdiff_t>(count);
    std::sort(sorted.begin(), end);
    return count % 2 == 1 ? sorted[count / 2] : (sorted[count / 2 - 1] + sorted[count / 2]) / 2;
}

}  // namespace

DeviceShape device_shape(std::uint32_t compute_units, std::uint32_t invocations_per_unit,
                         std::uint32_t slice_minimum) {
    DeviceShape shape;
    shape.slice_minimum = slice_minimum;
    const std::uint64_t resident = std::uint64_t{compute_units} * invocations_per_unit;
    if (resident != 0) {
        shape.fill_threads = static_cast<std::uint32_t>(
            std::min<std::uint64_t>(round_up_to_workgroups(resident), MAX_THREADS));
    } else if (slice_minimum != 0) {
        shape.fill_threads = slice_minimum;  // one workgroup for every CPU thread
    } else {
        shape.fill_threads = DEFAULT_FILL_THREADS;
    }
    return shape;
}

Geometry geometry_for(std::uint64_t nonces, std::uint32_t zero_bits, const DeviceShape& shape) {
    nonces = std::clamp<std::uint64_t>(nonces, 1, MAX_BATCH_NONCES);
    const std::uint64_t iters_cap = iters_allowed(zero_bits, shape);
    const std::uint64_t per_thread = std::min<std::uint64_t>(PREFERRED_ITERS, iters_cap);
    std::uint64_t threads = (nonces + per_thread - 1) / per_thread;
    // Never fewer threads than fill the card, unless the batch has fewer nonces than that.
    threads = std::max(threads, std::min<std::uint64_t>(shape.fill_threads, nonces));
    threads = std::min<std::uint64_t>(round_up_to_workgroups(threads), MAX_THREADS);
    // To the nearest: the threads were rounded up to whole workgroups.
    std::uint64_t iters = std::max<std::uint64_t>(1, (nonces + threads / 2) / threads);
    iters = std::min({iters, iters_cap, MAX_BATCH_NONCES / threads});
    return Geometry{static_cast<std::uint32_t>(threads), static_cast<std::uint32_t>(iters)};
}

GeometryTuner::GeometryTuner(DeviceShape shape, TunerSettings settings)
    : shape_(shape), settings_(settings) {
    settings_.window = std::clamp<std::size_t>(settings_.window, 1, rates_.size());
    settings_.history = std::clamp<std::size_t>(settings_.history, 1, history_.size());
    nonces_ = std::clamp<std::uint64_t>(settings_.first_nonces, 1, MAX_BATCH_NONCES);
}

std::uint64_t GeometryTuner::nonces_for_rate(double rate) const {
    const double wanted = rate * settings_.target_seconds;
    if (!(wanted >= 1.0)) return 1;  // also for NaN
    if (wanted >= static_cast<double>(MAX_BATCH_NONCES)) return MAX_BATCH_NONCES;
    return static_cast<std::uint64_t>(std::llround(wanted));
}

bool GeometryTuner::in_band(double seconds) const {
    return seconds >= settings_.band_low * settings_.target_seconds &&
           seconds <= settings_.band_high * settings_.target_seconds;
}

std::optional<double> GeometryTuner::record(const BatchSample& sample) {
    if (sample.nonces == 0 || !(sample.seconds > 0)) return std::nullopt;
    // A batch that stopped at a find covered fewer nonces in less time; its rate still tells
    // how long the whole batch would have taken.
    const double rate = static_cast<double>(sample.nonces) / sample.seconds;
    push(history_, history_count_, settings_.history, rate);

    if (searching_) {
        const double full_batch = static_cast<double>(nonces_) / rate;
        const std::uint64_t wanted = nonces_for_rate(rate);
        // In the band, or at a limit that keeps it out: settled either way.
        if (in_band(full_batch) || wanted == nonces_) {
            searching_ = false;
            settled_ = true;
            rates_[0] = rate;
            rate_count_ = 1;
            return full_batch;
        }
        nonces_ = wanted;
        return std::nullopt;
    }

    push(rates_, rate_count_, settings_.window, rate);
    // Just resized: the first batch in the band says the new size holds.
    if (!settled_ && in_band(static_cast<double>(nonces_) / rate)) {
        settled_ = true;
        return static_cast<double>(nonces_) / rate;
    }
    if (rate_count_ < settings_.window) return std::nullopt;
    const double recent = median(rates_, rate_count_);
    const double recent_batch = static_cast<double>(nonces_) / recent;
    // In the band, or at a limit that keeps it out.
    if (in_band(recent_batch) || nonces_for_rate(recent) == nonces_) {
        if (settled_) return std::nullopt;
        settled_ = true;
        return recent_batch;
    }
    // Out of the band. A sudden change of the card's rate (a halving, a doubling) is followed
    // at once, to the rate of the last few batches; a smaller one may be noise of the machine
    // the card shares, whose few-batch medians wander, so the size follows the median of the
    // longer history, which moves only once most of it has changed. Sizing by a short median
    // at one of its extremes would put the next size off centre and let the next extreme the
    // other way undo it.
    const double longer = median(history_, history_count_);
    const double shift = recent / longer;
    const bool sudden = shift >= settings_.sudden_change || shift <= 1 / settings_.sudden_change;
    const std::uint64_t wanted = nonces_for_rate(sudden ? recent : longer);
    const double step = static_cast<double>(wanted) / static_cast<double>(nonces_);
    if (step < settings_.least_step && step > 1 / settings_.least_step) return std::nullopt;
    nonces_ = wanted;
    settled_ = false;
    rate_count_ = 0;
    return std::nullopt;
}

std::string describe_geometry(const Geometry& geometry, double batch_seconds) {
    char milliseconds[32];
    std::snprintf(milliseconds, sizeof milliseconds, "%.0f", batch_seconds * 1e3);
    return std::to_string(geometry.threads) + " threads x " + std::to_string(geometry.iters) +
           " iters = " + std::to_string(geometry.nonces()) + " nonces/dispatch, " + milliseconds +
           " ms per batch";
}

}  // namespace vl
