#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "gpu/adapter_selection.h"
#include "lib/gpu_miner.h"

namespace vl {

// A card that passed its initialisation and self-check; its index is its position among the
// ready cards.
struct ReadyCard {
    GpuMiner miner;
    CardIdentity identity;  // finds it again after a failure
    CardOptions options;    // opens it again after a failure
    std::string label;
    std::string pci_address;   // "" where the driver does not say
    std::size_t position = 0;  // among the candidates brought up
};

// Enumerates and lists the adapters, chooses the candidates and opens and checks them all at
// once, one thread each, then says in candidate order what came of each: a "ready" line, or a
// "[skip]" line for one that failed and is left out. Every card reads `clock`. The Error is the
// whole "FATAL: ..." text when no card can be chosen or none came up.
Result<std::vector<ReadyCard>> open_cards(const std::optional<std::uint64_t>& gpu_index,
                                          const Clock& clock);

}  // namespace vl
