// The production build: every card is opened, driven, recovered and watched as it is.
#include <utility>

#include "bin/vl-gpu-miner/build_variant.h"

namespace vl {

void read_build_environment() {}

CardOptions card_options_for(std::size_t /*position*/, const Clock& clock) {
    CardOptions options;
    options.clock = &clock;
    return options;
}

std::shared_ptr<MiningCard> mining_card_for(std::size_t /*position*/, GpuMiningCard card) {
    return std::make_shared<GpuMiningCard>(std::move(card));
}

RecoverySchedule recovery_schedule_for(std::size_t /*index*/) {
    return RECOVERY_SCHEDULE;
}

health::SensorSetup sensor_setup() {
    return {};
}

std::string pci_address_for(std::size_t /*index*/, std::string driver_address) {
    return driver_address;
}

}  // namespace vl
