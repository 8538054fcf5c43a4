#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string_view>

namespace vl::test {

// A figure of /proc/<pid>/status in KiB ("VmRSS": resident memory, "VmHWM": its peak); -1
// when it cannot be read (the process is gone, or the kernel has no such line).
long status_kib(pid_t pid, std::string_view name);

// Resident memory of a process in KiB; 0 when it cannot be read.
std::size_t resident_kilobytes(pid_t pid);

}  // namespace vl::test
