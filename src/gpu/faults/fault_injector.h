#pragma once

// Card faults for the tests and the loopback build: a wrapper around a card's queue calls that
// fails a run the way a failing card does. Linked only by the tests and vl-gpu-miner-loopback;
// no Vulkan type in this header.
#include <atomic>
#include <chrono>
#include <memory>

namespace vl::gpu {

class QueueCalls;
class FaultyQueue;  // fault_injector.cpp

// Where the run after fail_next_run fails:
//   submit, wait: at the submission or at the wait, as if Vulkan had reported a lost device
//                 (at the wait once the work the run was given has finished);
//   hang: the work is submitted but every wait for it times out, so the run ends at its
//         deadline as if the card never finished (the work itself does finish, late);
//   stuck: the same, but the work never reaches the queue, so its fence never signals and the
//          device stays busy for good;
//   freeze: the submission never returns, as if blocked inside the driver where no deadline
//           reaches.
enum class FailurePoint { none, submit, wait, hang, stuck, freeze };

// One card's faults: every device opened for the card submits and waits through queue(), which
// is Vulkan's own except for the one run after each fail_next_run. Copies share the same card.
class FaultInjector {
  public:
    FaultInjector();

    // The card's next run, on whichever of its devices makes it, fails at `point`.
    void fail_next_run(FailurePoint point);

    // The card's next run takes at least `at_least` from its submission, as on a card that
    // slow: the waits for it report the work unfinished until then, and time out as they would
    // (a test's premise that a dispatch is long then holds on a machine of any speed).
    void slow_next_run(std::chrono::nanoseconds at_least);

    // The queue calls to open the card's devices with.
    std::shared_ptr<QueueCalls> queue() const;

  private:
    std::shared_ptr<FaultyQueue> queue_;
};

}  // namespace vl::gpu
