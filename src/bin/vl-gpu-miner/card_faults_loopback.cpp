// The loopback build, which only tests and demos run: VL_TEST_FAIL_CARD injects a card fault.
#include <cstdlib>
#include <string>

#include "base/console.h"
#include "bin/vl-gpu-miner/card_faults.h"

namespace vl {

std::optional<CardFault> requested_card_fault() {
    const char* value = std::getenv("VL_TEST_FAIL_CARD");
    if (value == nullptr) return std::nullopt;
    auto fault = parse_card_fault(value);
    if (!fault) {
        write_stderr("VL_TEST_FAIL_CARD ignored: " + fault.error().message + "\n");
        return std::nullopt;
    }
    return fault.value();
}

}  // namespace vl
