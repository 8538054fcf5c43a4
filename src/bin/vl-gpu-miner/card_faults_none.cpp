// The production build: no test can inject a fault.
#include "bin/vl-gpu-miner/card_faults.h"

namespace vl {

std::vector<CardFault> requested_card_faults() {
    return {};
}

RecoveryWaits requested_recovery_waits() {
    return {};
}

}  // namespace vl
