// The production build: no test can inject a fault.
#include "bin/vl-gpu-miner/card_faults.h"

namespace vl {

std::optional<CardFault> requested_card_fault() {
    return std::nullopt;
}

}  // namespace vl
