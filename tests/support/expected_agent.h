#pragma once

#include <string>
#include <string_view>

namespace vl::test {

// The project's version, as /summary gives it. The program makes its texts from the project's
// version; the tests state it once, here, so that a version change that alters them is seen.
inline constexpr std::string_view EXPECTED_VERSION = "1.1";

// What the program must print for --version, show in its banner and send at subscribe.
inline const std::string EXPECTED_AGENT = "k7-gpu/" + std::string(EXPECTED_VERSION);

// The subscribe request the program sends first on every connection, without its line feed.
inline std::string expected_subscribe_line() {
    return R"({"id":1,"method":"subscribe","params":{"agent":")" + std::string(EXPECTED_AGENT) +
           R"("}})";
}

}  // namespace vl::test
