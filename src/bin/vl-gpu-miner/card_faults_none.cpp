// The production build: no test can inject a fault.
#include "bin/vl-gpu-miner/card_hooks.h"

namespace vl {

std::shared_ptr<CardHooks> requested_card_hooks() {
    return std::make_shared<CardHooks>();
}

RecoveryWaits requested_recovery_waits() {
    return {};
}

}  // namespace vl
