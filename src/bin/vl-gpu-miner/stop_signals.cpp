#include "bin/vl-gpu-miner/stop_signals.h"

#include <pthread.h>
#include <signal.h>

#include <cstdlib>
#include <mutex>
#include <utility>

#include "base/console.h"
#include "mining/spawn.h"

namespace vl {
namespace {

struct LastLineSlot {
    std::mutex mutex;
    LastLine last_line;  // guarded by mutex
};

LastLineSlot& slot() {
    static LastLineSlot the_slot;  // lives as long as the process: the waiting thread reads it
    return the_slot;
}

bool ignored_at_start(int signal_number) {
    struct sigaction current {};
    return ::sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN;
}

// The signal's default action, now: unblocked in this thread and sent to it.
[[noreturn]] void end_by(int signal_number) {
    ::signal(signal_number, SIG_DFL);
    sigset_t one;
    sigemptyset(&one);
    sigaddset(&one, signal_number);
    ::pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
    ::raise(signal_number);
    std::_Exit(128 + signal_number);  // not reached: the default action ends the process
}

[[noreturn]] void wait_for_stop(sigset_t taken) {
    int signal_number = 0;
    while (::sigwait(&taken, &signal_number) != 0) {
    }
    std::string line;
    {
        std::lock_guard lock(slot().mutex);
        if (slot().last_line) line = slot().last_line(signal_number);
    }
    if (!line.empty()) log_last_line(line);
    end_by(signal_number);
}

}  // namespace

Result<void> take_stop_signals() {
    sigset_t taken;
    sigemptyset(&taken);
    bool any = false;
    for (const int signal_number : STOP_SIGNALS) {
        if (ignored_at_start(signal_number)) continue;
        sigaddset(&taken, signal_number);
        any = true;
    }
    if (!any) return {};
    if (::pthread_sigmask(SIG_BLOCK, &taken, nullptr) != 0) return Error{"pthread_sigmask failed"};
    return spawn_detached([taken] { wait_for_stop(taken); });
}

void set_last_line(LastLine last_line) {
    std::lock_guard lock(slot().mutex);
    slot().last_line = std::move(last_line);
}

}  // namespace vl
