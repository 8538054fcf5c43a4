#pragma once

#include <chrono>

namespace vl {

// The time as the miner reads it and the waits it makes: the system's in the program
// (real_clock), a test's own where the test drives time itself. Set once, where the status is
// made (MinerStatus), and read from there by every thread that counts into the status.
class Clock {
  public:
    virtual ~Clock() = default;

    // Monotonic time, as std::chrono::steady_clock counts it from its epoch.
    virtual std::chrono::nanoseconds steady() const = 0;

    // Wall-clock time since the Unix epoch.
    virtual std::chrono::system_clock::duration since_unix_epoch() const = 0;

    // The calling thread waits this long.
    virtual void sleep(std::chrono::nanoseconds duration) const = 0;
};

// std::chrono's steady and system clocks, and std::this_thread::sleep_for.
const Clock& real_clock();

}  // namespace vl
