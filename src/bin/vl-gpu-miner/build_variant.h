#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "base/clock.h"
#include "health/sensors.h"
#include "lib/gpu_miner.h"
#include "mining/gpu_mining_card.h"
#include "mining/recovery.h"

// What the two builds of the program do differently besides their compiled-in pool. The
// production build (variant_production.cpp) opens, drives, recovers and watches every card as
// it is. The loopback build (variant_loopback.cpp), which only tests and demos run, follows
// the tests' variables: card faults, shorter waits before a card is opened again, a fixture's
// sensors; their machinery is linked into it alone, so the production program holds none.
namespace vl {

// Reads what the build heeds from the environment, once, on the main thread before the first
// card is opened; says on standard error what it ignores.
void read_build_environment();

// The options the card at `position` (in bring-up order, from 0) is opened with, at start-up
// and at every opening after a failure; it reads `clock`.
CardOptions card_options_for(std::size_t position, const Clock& clock);

// The card at `position` as its mining thread drives it.
std::shared_ptr<MiningCard> mining_card_for(std::size_t position, GpuMiningCard card);

// The waits before the attempts to open ready card `index` again: the miner's own
// (RECOVERY_SCHEDULE) in the production build.
RecoverySchedule recovery_schedule_for(std::size_t index);

// Where the cards' sensors are looked for.
health::SensorSetup sensor_setup();

// The PCI address ready card `index` goes by: its driver's ("" where the driver does not say).
std::string pci_address_for(std::size_t index, std::string driver_address);

}  // namespace vl
