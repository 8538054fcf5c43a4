#include "service/notifier.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "service/service_status.h"
#include "service/watchdog.h"

namespace vl {

std::optional<ServiceNotifier> ServiceNotifier::from_environment() {
    const char* value = std::getenv("NOTIFY_SOCKET");
    if (value == nullptr) return std::nullopt;
    auto address = notify_socket_address(value);
    if (!address) return std::nullopt;
    auto socket = NotifySocket::open(std::move(*address));
    if (!socket) return std::nullopt;
    return ServiceNotifier(
        std::move(socket).value(),
        watchdog_interval(std::getenv("WATCHDOG_USEC"), std::getenv("WATCHDOG_PID"),
                          static_cast<long>(::getpid())));
}

void ServiceNotifier::ready(const StatusSnapshot& status) const {
    socket_->send("READY=1\nSTATUS=" + service_status_text(status));
}

void ServiceNotifier::status(const StatusSnapshot& status) const {
    socket_->send("STATUS=" + service_status_text(status));
}

void ServiceNotifier::run_watchdog(const MinerStatus& status,
                                   const std::function<bool()>& keep_going) const {
    if (!watchdog_) return;
    const auto half = *watchdog_ / 2;
    const Clock& clock = status.clock();  // the one the mining threads note their bounds in
    while (!keep_going || keep_going()) {
        if (stuck_cards(status, clock.steady()).empty()) socket_->send("WATCHDOG=1");
        clock.sleep(half);
    }
}

}  // namespace vl
