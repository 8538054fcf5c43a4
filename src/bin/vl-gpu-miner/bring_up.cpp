#include "bin/vl-gpu-miner/bring_up.h"

#include <utility>

#include "base/console.h"
#include "gpu/adapters.h"
#include "lib/self_check.h"

namespace vl {
namespace {

// Tests hand software cards the address of a stand-in sensor, by ready index.
std::string pci_address_for(std::size_t ready_index, std::string driver_address,
                            const std::optional<SensorTestSetting>& sensors) {
    if (sensors && ready_index < sensors->pci_addresses.size() &&
        !sensors->pci_addresses[ready_index].empty()) {
        return sensors->pci_addresses[ready_index];
    }
    return driver_address;
}

// Opens and checks every candidate in order, leaving out those that fail.
std::vector<ReadyCard> bring_up_cards(AdapterInventory& inventory,
                                      const std::vector<std::size_t>& candidates,
                                      const TestHooks& hooks) {
    std::vector<ReadyCard> ready;
    for (std::size_t position = 0; position < candidates.size(); ++position) {
        const std::size_t index = candidates[position];
        std::string label = card_label(inventory.descriptions[index]);
        std::optional<Adapter> adapter = inventory.take(index);
        if (!adapter) continue;  // each adapter is opened at most once
        CardOptions options = hooks.cards->options_for(position);
        auto miner = GpuMiner::open(std::move(*adapter), options);
        if (!miner) {
            log_line("[skip] " + label + " init FAILED: " + miner.error().message +
                     " (continuing without it)");
            continue;
        }
        // Bounded by the self-check deadline: a card that hangs here holds the others up for
        // seconds only.
        if (auto checked = self_check(miner.value()); !checked) {
            log_line("[skip] " + label + " self-check FAILED: " + checked.error().message +
                     " (continuing without it)");
            continue;  // the card is released here
        }
        std::string pci_address =
            pci_address_for(ready.size(), inventory.descriptions[index].pci_address, hooks.sensors);
        log_line("[gpu" + std::to_string(ready.size()) + "] " + label +
                 " ready (BLAKE3 self-check OK)" + pci_suffix(pci_address));
        ready.push_back(ReadyCard{std::move(miner).value(),
                                  identity_of(inventory.descriptions, index), std::move(options),
                                  std::move(label), std::move(pci_address), position});
    }
    return ready;
}

}  // namespace

Result<std::vector<ReadyCard>> open_cards(const std::optional<std::uint64_t>& gpu_index,
                                          const TestHooks& hooks) {
    AdapterInventory inventory = discover_adapters();
    auto candidates = select_candidates(inventory.descriptions, gpu_index, cpu_adapters_allowed());
    if (!candidates) return candidates.error();
    std::vector<ReadyCard> cards = bring_up_cards(inventory, candidates.value(), hooks);
    if (cards.empty()) return Error{"FATAL: every selected GPU failed to initialize"};
    return cards;
}

}  // namespace vl
