#pragma once

// Card faults for the tests and the loopback build: a wrapper around a card's queue calls that
// fails a run the way a failing card does. Linked only by the tests and vl-gpu-miner-loopback;
// no Vulkan type in this header.
#include <atomic>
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
//           reaches;
//   late: as stuck until finish_late_work() hands the work to the queue (a card whose work
//         finishes after its device was let go). In-process tests only.
enum class FailurePoint { none, submit, wait, hang, stuck, freeze, late };

// One card's faults: every device opened for the card submits and waits through queue(), which
// is Vulkan's own except for the one run after each fail_next_run. Copies share the same card.
class FaultInjector {
  public:
    FaultInjector();

    // The card's next run, on whichever of its devices makes it, fails at `point`.
    void fail_next_run(FailurePoint point);

    // Submits the work a late run held back and waits until it is done.
    void finish_late_work();

    // The queue calls to open the card's devices with.
    std::shared_ptr<QueueCalls> queue() const;

  private:
    std::shared_ptr<FaultyQueue> queue_;
};

}  // namespace vl::gpu
