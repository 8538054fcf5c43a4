#include "support/private_loopback.h"

#include <fcntl.h>
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace vl::test {
namespace {

std::optional<LoopbackKind> entered;  // set once, on the main thread, before any other exists
std::string shared_reason;

bool write_text(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}

// A new network namespace has its loopback interface down.
bool bring_loopback_up(std::string& why) {
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        why = std::string("socket: ") + std::strerror(errno);
        return false;
    }
    ifreq request{};
    std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
    bool ok = ::ioctl(fd, SIOCGIFFLAGS, &request) == 0;
    if (ok) {
        request.ifr_flags = static_cast<short>(request.ifr_flags | IFF_UP | IFF_RUNNING);
        ok = ::ioctl(fd, SIOCSIFFLAGS, &request) == 0;
    }
    if (!ok) why = std::string("bringing up lo: ") + std::strerror(errno);
    ::close(fd);
    return ok;
}

LoopbackKind enter() {
    std::string why;
    if (::unshare(CLONE_NEWNET) == 0) {
        if (bring_loopback_up(why)) return LoopbackKind::private_root;
        shared_reason = why;  // a namespace without a working loopback serves nobody
        return LoopbackKind::shared;
    }
    const int root_errno = errno;
    // As any user: a user namespace of our own, our own user and group mapped into it, gives
    // the right to make the network namespace and to bring its loopback up.
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) == 0) {
        const bool mapped =
            write_text("/proc/self/setgroups", "deny") &&
            write_text("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
            write_text("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
        if (mapped && bring_loopback_up(why)) return LoopbackKind::private_user;
        shared_reason = mapped ? why : std::string("mapping the user: ") + std::strerror(errno);
        return LoopbackKind::shared;
    }
    shared_reason = std::string("unshare: ") + std::strerror(root_errno) + ", as a user: " +
                    std::strerror(errno);
    return LoopbackKind::shared;
}

}  // namespace

LoopbackKind enter_private_loopback() {
    if (!entered) {
        entered = enter();
        if (*entered == LoopbackKind::shared) {
            std::fprintf(stderr,
                         "private loopback: none (%s); this run shares the machine's loopback "
                         "and its pool port with anything else that runs\n",
                         shared_reason.c_str());
        }
    }
    return *entered;
}

std::string describe(LoopbackKind kind) {
    switch (kind) {
        case LoopbackKind::private_root:
            return "private (root)";
        case LoopbackKind::private_user:
            return "private (user namespace)";
        case LoopbackKind::shared:
            break;
    }
    return "shared: " + shared_reason;
}

}  // namespace vl::test
