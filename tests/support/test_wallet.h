#pragma once

// The wallet every test mines to (the scripts' own copy is TEST_WALLET in tools/sim-harness.sh).
#include <string>

namespace vl::test {

inline const std::string TEST_WALLET = "0123456789abcdef0123456789abcdef01234567";

}  // namespace vl::test
