#pragma once

// Card faults for the tests and the loopback build: a wrapper around a card's queue calls that
// fails a run the way a failing card does. Linked only by the tests and vl-gpu-miner-loopback;
// no Vulkan type in this header.
#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string_view>

#include "base/clock.h"

namespace vl::gpu {

class QueueCalls;
class FaultyQueue;  // fault_injector.cpp

// Where the run after fail_next_run fails (none: it does not):
//   lost_at_submit, lost: at the submission or at the wait, as if Vulkan had reported a lost
//                 device (at the wait once the work the run was given has finished);
//   hang: the work is submitted but every wait for it times out, so the run ends at its
//         deadline as if the card never finished (the work itself does finish, late);
//   stuck: the same, but the work never reaches the queue, so its fence never signals and the
//          device stays busy for good;
//   freeze: the submission never returns, as if blocked inside the driver where no deadline
//           reaches.
// Each fault has its row in FAULT_KINDS and its branches in FaultyQueue (fault_injector.cpp),
// whose switches have no default, so that the compiler names a kind left out. `count` is not a
// point: the number of them, by which the table is checked below.
enum class FailurePoint { none, lost_at_submit, lost, hang, stuck, freeze, count };

// A fault's name, as the loopback build's VL_TEST_FAIL_CARD writes it ("K:N:lost").
struct FaultKind {
    FailurePoint point;
    std::string_view name;
};

// Every point but none, in the enum's order.
inline constexpr auto FAULT_KINDS = std::to_array<FaultKind>({
    {FailurePoint::lost_at_submit, "lost_at_submit"},
    {FailurePoint::lost, "lost"},
    {FailurePoint::hang, "hang"},
    {FailurePoint::stuck, "stuck"},
    {FailurePoint::freeze, "freeze"},
});

static_assert(FAULT_KINDS.size() == static_cast<std::size_t>(FailurePoint::count) - 1,
              "FAULT_KINDS has a row for every failure point but none");
static_assert(
    [] {
        for (std::size_t i = 0; i < FAULT_KINDS.size(); ++i) {
            if (static_cast<std::size_t>(FAULT_KINDS[i].point) != i + 1) return false;
        }
        return true;
    }(),
    "FAULT_KINDS lists the failure points in the enum's order");

// The kind of that name; none for a name that is not one.
FailurePoint fault_kind_named(std::string_view name);

// One card's faults: every device opened for the card submits and waits through queue(), which
// is Vulkan's own except for the one run after each fail_next_run. Copies share the same card.
class FaultInjector {
  public:
    // `clock` is the card's (CardOptions::clock, which outlives the injector): the waits that
    // stand for the driver's own are made, and a slow run timed, on the clock the card reads its
    // deadlines on, so that a hung run ends at its deadline in the card's time.
    explicit FaultInjector(const Clock& clock);

    // The card's next run, on whichever of its devices makes it, fails at `point`.
    void fail_next_run(FailurePoint point);

    // The card's next run takes at least `at_least` from its submission, as on a card that
    // slow: the waits for it report the work unfinished until then, and time out as they would
    // (a test's premise that a dispatch is long then holds on a machine of any speed).
    void slow_next_run(std::chrono::nanoseconds at_least);

    // The card's next run keeps its work back: the work reaches the queue only when
    // finish_held_run hands it there, and until then every wait for it times out, as for a
    // stuck card (a card whose work ends after its device was let go). In-process tests only.
    void hold_next_run();
    // Hands the held work to the queue and waits until it is done; nothing without one.
    void finish_held_run();

    // The queue calls to open the card's devices with.
    std::shared_ptr<QueueCalls> queue() const;

  private:
    std::shared_ptr<FaultyQueue> queue_;
};

}  // namespace vl::gpu
