#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace vl::health {

// Holds one card's mining thread between two batches while the card is paused. The thread asks
// paused() once per batch (one atomic load) and, when it is, sleeps in wait_while_paused()
// until resume(): a paused card's thread uses no CPU.
class PauseGate {
  public:
    bool paused() const noexcept { return paused_.load(std::memory_order_acquire); }

    void pause() {
        const std::lock_guard lock(mutex_);
        paused_.store(true, std::memory_order_release);
    }
    void resume() {
        {
            const std::lock_guard lock(mutex_);
            paused_.store(false, std::memory_order_release);
        }
        resumed_.notify_all();
    }
    void wait_while_paused() {
        std::unique_lock lock(mutex_);
        resumed_.wait(lock, [this] { return !paused_.load(std::memory_order_acquire); });
    }

  private:
    std::mutex mutex_;
    std::condition_variable resumed_;  // signalled under no lock when paused_ turns false
    std::atomic<bool> paused_{false};  // written under mutex_, read without it
};

}  // namespace vl::health
