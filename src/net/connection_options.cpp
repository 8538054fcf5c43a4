#include "net/connection_options.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>

namespace vl {

void set_connection_options(int fd, int receive_timeout_seconds) {
    const int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const timeval timeout{receive_timeout_seconds, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
}

ShutdownOnExit::~ShutdownOnExit() {
    ::shutdown(fd_, SHUT_RDWR);
}

}  // namespace vl
