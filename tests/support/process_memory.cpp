#include "support/process_memory.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace vl::test {

long status_kib(pid_t pid, std::string_view name) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    const std::string prefix = std::string(name) + ":";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(prefix, 0) == 0)
            return std::strtol(line.c_str() + prefix.size(), nullptr, 10);
    }
    return -1;
}

std::size_t resident_kilobytes(pid_t pid) {
    const long kib = status_kib(pid, "VmRSS");
    return kib < 0 ? 0 : static_cast<std::size_t>(kib);
}

}  // namespace vl::test
