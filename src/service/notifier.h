#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "model/miner_status.h"
#include "net/notify_socket.h"

namespace vl {

// What the service manager (systemd) is told over its notification socket: READY=1 once the
// mining threads are up, the status line with every report, and WATCHDOG=1 at half the interval
// it asks for, while no card's thread is stuck. Without NOTIFY_SOCKET nothing is sent.
class ServiceNotifier {
  public:
    // From NOTIFY_SOCKET, WATCHDOG_USEC and WATCHDOG_PID; nullopt when there is no socket to
    // tell (not started by a service manager, or an address that is not of its form).
    static std::optional<ServiceNotifier> from_environment();

    ServiceNotifier(NotifySocket socket, std::optional<std::chrono::microseconds> watchdog)
        : socket_(std::make_shared<NotifySocket>(std::move(socket))), watchdog_(watchdog) {}

    void ready(const StatusSnapshot& status) const;
    void status(const StatusSnapshot& status) const;

    // The watchdog interval asked for, if any.
    std::optional<std::chrono::microseconds> watchdog() const { return watchdog_; }

    // The watchdog's thread body: WATCHDOG=1 every half interval while no card of the status is
    // stuck (see stuck_cards); a stuck card stops the pings, and the service manager ends the
    // process. Returns only when keep_going (tests) says so; without a watchdog at once.
    void run_watchdog(const MinerStatus& status,
                      const std::function<bool()>& keep_going = {}) const;

  private:
    std::shared_ptr<const NotifySocket> socket_;
    std::optional<std::chrono::microseconds> watchdog_;
};

}  // namespace vl
