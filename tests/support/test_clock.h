#pragma once

#include <chrono>
#include <functional>

#include "base/clock.h"

namespace vl::test {

// The miner's clock in its tests: the real one, except for what a test sets (the steady time
// read, the waits made). What a test sets is read by the threads of the code under test; the
// test looks at what they noted once those threads have ended.
class TestClock final : public Clock {
  public:
    // The steady time read; empty: the real one.
    std::function<std::chrono::nanoseconds()> now;
    // The wall-clock time read; empty: the real one.
    std::function<std::chrono::system_clock::duration()> unix_now;
    // Called instead of waiting; empty: the thread really waits.
    std::function<void(std::chrono::milliseconds)> on_sleep;

    std::chrono::nanoseconds steady() const override { return now ? now() : real_clock().steady(); }
    std::chrono::system_clock::duration since_unix_epoch() const override {
        return unix_now ? unix_now() : real_clock().since_unix_epoch();
    }
    void sleep(std::chrono::nanoseconds duration) const override {
        if (on_sleep) {
            on_sleep(std::chrono::duration_cast<std::chrono::milliseconds>(duration));
        } else {
            real_clock().sleep(duration);
        }
    }
};

}  // namespace vl::test
