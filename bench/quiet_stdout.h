#pragma once

#include <fcntl.h>
#include <unistd.h>

#include "base/file_descriptor.h"

namespace vl::bench {

// Sends standard output to /dev/null while it lives: the mining loop's console lines stay out
// of a benchmark's table.
class QuietStdout {
  public:
    QuietStdout() : saved_(::dup(STDOUT_FILENO)) {
        const FileDescriptor null(::open("/dev/null", O_WRONLY | O_CLOEXEC));
        if (saved_ && null) ::dup2(null.get(), STDOUT_FILENO);
    }
    QuietStdout(const QuietStdout&) = delete;
    QuietStdout& operator=(const QuietStdout&) = delete;
    ~QuietStdout() {
        if (saved_) ::dup2(saved_.get(), STDOUT_FILENO);
    }

  private:
    FileDescriptor saved_;
};

}  // namespace vl::bench
