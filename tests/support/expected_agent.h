#pragma once

#include <string>
#include <string_view>

namespace vl::test {

// What the program must print for --version, show in its banner and send at subscribe. The
// program makes its text from the project's version; the tests state it once, here, so that a
// version change that alters the agent text is seen.
inline constexpr std::string_view EXPECTED_AGENT = "k7-gpu/1.1";

// The subscribe request the program sends first on every connection, without its line feed.
inline std::string expected_subscribe_line() {
    return R"({"id":1,"method":"subscribe","params":{"agent":")" + std::string(EXPECTED_AGENT) +
           R"("}})";
}

}  // namespace vl::test
