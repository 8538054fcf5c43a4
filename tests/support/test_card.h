#pragma once

#include <optional>
#include <utility>

#include "gpu/adapters.h"
#include "lib/gpu_miner.h"

namespace vl::test {

// The machine's software adapter if it has one, else its first adapter.
inline std::optional<Adapter> test_adapter() {
    AdapterInventory inventory = enumerate_adapters();
    for (std::size_t i = 0; i < inventory.descriptions.size(); ++i) {
        if (adapter_class(inventory.descriptions[i].device_type) == AdapterClass::cpu_software) {
            return inventory.take(i);
        }
    }
    return inventory.take(0);
}

// A real card for the tests that run batches (lavapipe on machines without a GPU), with the
// kernel the choice names (by default the one its device type gets).
inline Result<GpuMiner> open_test_card(KernelChoice choice = {}) {
    std::optional<Adapter> adapter = test_adapter();
    if (!adapter) return Error{"no Vulkan adapter on this machine"};
    return GpuMiner::open(std::move(*adapter), choice);
}

}  // namespace vl::test
