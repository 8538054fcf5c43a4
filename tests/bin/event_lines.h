#pragma once

#include <cstdlib>
#include <string>

// Reading the miner's event lines, "[+   12.3s] ...", in the tests that watch the program.
namespace vl::test {

inline bool contains(const std::string& line, const std::string& text) {
    return line.find(text) != std::string::npos;
}

// The seconds of an event line's "[+   12.3s]" prefix.
inline double seconds_of(const std::string& line) {
    return std::strtod(line.c_str() + line.find("[+") + 2, nullptr);
}

}  // namespace vl::test
