#include "base/clock.h"

#include <thread>

namespace vl {
namespace {

class RealClock final : public Clock {
  public:
    std::chrono::nanoseconds steady() const override {
        return std::chrono::steady_clock::now().time_since_epoch();
    }
    std::chrono::system_clock::duration since_unix_epoch() const override {
        return std::chrono::system_clock::now().time_since_epoch();
    }
    void sleep(std::chrono::nanoseconds duration) const override {
        std::this_thread::sleep_for(duration);
    }
};

}  // namespace

const Clock& real_clock() {
    static const RealClock clock;
    return clock;
}

}  // namespace vl
