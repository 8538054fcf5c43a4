#include "machine.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace vl::bench {
namespace {

// The value of the first "key : value" line of /proc/cpuinfo whose key is `key`.
std::string cpuinfo_value(const std::string& key) {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        name.erase(name.find_last_not_of(" \t") + 1);
        if (name != key) continue;
        const auto start = line.find_first_not_of(' ', colon + 1);
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

bool has_flag(const std::string& flags, const std::string& flag) {
    return (" " + flags + " ").find(" " + flag + " ") != std::string::npos;
}

}  // namespace

std::string describe_cpu() {
    std::string text = cpuinfo_value("model name");
    if (text.empty()) text = "unknown CPU";
    const std::string family = cpuinfo_value("cpu family");
    const std::string model = cpuinfo_value("model");
    if (!family.empty() && !model.empty()) text += " (family " + family + " model " + model + ")";
    text +=
        ", " + std::to_string(std::max(1u, std::thread::hardware_concurrency())) + " logical CPUs";
    const std::string flags = cpuinfo_value("flags");
    if (has_flag(flags, "avx512f")) {
        text += ", AVX-512";
    } else if (has_flag(flags, "avx2")) {
        text += ", AVX2";
    }
    return text;
}

}  // namespace vl::bench
