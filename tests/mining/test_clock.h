#pragma once

#include <chrono>
#include <functional>

#include "base/clock.h"

namespace vl::test {

// The mining loop's clock in its tests: the real one, except for what a test sets. Read by the
// loop's thread alone; the test looks at what it noted once that thread has ended.
class TestClock final : public Clock {
  public:
    // The steady time the loop reads; empty: the real one.
    std::function<std::chrono::nanoseconds()> now;
    // Called instead of waiting; empty: the thread really waits.
    std::function<void(std::chrono::milliseconds)> on_sleep;

    std::chrono::nanoseconds steady() const override { return now ? now() : real_clock().steady(); }
    std::chrono::system_clock::duration since_unix_epoch() const override {
        return real_clock().since_unix_epoch();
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
