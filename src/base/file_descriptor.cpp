#include "base/file_descriptor.h"

#include <unistd.h>

namespace vl {

void FileDescriptor::reset() noexcept {
    // close() is not retried on EINTR: on Linux the descriptor is gone either way.
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

}  // namespace vl
