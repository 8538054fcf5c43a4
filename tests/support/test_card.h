#pragma once

#include <optional>
#include <utility>

#include "gpu/adapters.h"
#include "lib/gpu_miner.h"

namespace vl::test {

// The index of the machine's software adapter if it has one, else 0.
inline std::size_t test_adapter_index(const AdapterInventory& inventory) {
    for (std::size_t i = 0; i < inventory.descriptions.size(); ++i) {
        if (adapter_class(inventory.descriptions[i].device_type) == AdapterClass::cpu_software) {
            return i;
        }
    }
    return 0;
}

// The machine's software adapter if it has one, else its first adapter.
inline std::optional<Adapter> test_adapter() {
    AdapterInventory inventory = enumerate_adapters();
    return inventory.take(test_adapter_index(inventory));
}

// The identity of the adapter test_adapter() gives, to find it again.
inline CardIdentity test_card_identity() {
    const AdapterInventory inventory = enumerate_adapters();
    if (inventory.descriptions.empty()) return {};
    return identity_of(inventory.descriptions, test_adapter_index(inventory));
}

// A real card for the tests that run batches (lavapipe on machines without a GPU), opened with
// these options (by default the kernel its device type gets, the default deadlines and
// Vulkan's own queue calls).
inline Result<GpuMiner> open_test_card(const CardOptions& options = {}) {
    std::optional<Adapter> adapter = test_adapter();
    if (!adapter) return Error{"no Vulkan adapter on this machine"};
    return GpuMiner::open(std::move(*adapter), options);
}

// The same with the kernel the choice names.
inline Result<GpuMiner> open_test_card(KernelChoice choice) {
    CardOptions options;
    options.kernel = choice;
    return open_test_card(options);
}

}  // namespace vl::test
