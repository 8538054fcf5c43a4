// The loopback build, which only tests and demos run: VL_TEST_FAIL_CARD injects card faults.
#include <cstdlib>
#include <string>

#include "base/console.h"
#include "bin/vl-gpu-miner/card_faults.h"

namespace vl {

std::shared_ptr<CardHooks> requested_card_hooks() {
    const char* value = std::getenv("VL_TEST_FAIL_CARD");
    if (value == nullptr) return std::make_shared<CardHooks>();
    auto faults = parse_card_faults(value);
    if (!faults) {
        write_stderr("VL_TEST_FAIL_CARD ignored: " + faults.error().message + "\n");
        return std::make_shared<CardHooks>();
    }
    return std::make_shared<InjectedCardFaults>(std::move(faults).value());
}

RecoveryWaits requested_recovery_waits() {
    const char* value = std::getenv("VL_TEST_RECOVERY_WAIT_MS");
    if (value == nullptr) return {};
    auto waits = parse_recovery_waits(value);
    if (!waits) {
        write_stderr("VL_TEST_RECOVERY_WAIT_MS ignored: " + waits.error().message + "\n");
        return {};
    }
    return std::move(waits).value();
}

}  // namespace vl
