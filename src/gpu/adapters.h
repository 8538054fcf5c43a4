#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gpu/adapter_selection.h"
#include "gpu/device_profile.h"

// The machine's Vulkan adapters: discovery, the listing lines and the inventory that start-up
// takes its cards from.
namespace vl {

namespace gpu {
class Instance;
}

// One physical device, ready to be opened once. Move-only; it keeps its Vulkan instance alive.
class Adapter {
  public:
    struct State;  // the Vulkan side, known only inside the GPU layer
    explicit Adapter(std::unique_ptr<State> state);
    Adapter(Adapter&&) noexcept;
    Adapter& operator=(Adapter&&) noexcept;
    Adapter(const Adapter&) = delete;
    Adapter& operator=(const Adapter&) = delete;
    ~Adapter();

    State& state() { return *state_; }
    // What the driver says the device is, read when the adapter was found.
    const gpu::DeviceProfile& profile() const;

  private:
    std::unique_ptr<State> state_;
};

struct AdapterInventory {
    // The instance the adapters belong to; empty when no Vulkan instance could be created.
    std::shared_ptr<const gpu::Instance> instance;
    // Why no instance could be created; empty when one was.
    std::string instance_error;
    // In enumeration order; an entry is emptied when its card is opened, so it is used once.
    std::vector<std::optional<Adapter>> adapters;
    std::vector<AdapterDescription> descriptions;  // same order as adapters
    std::vector<std::size_t> discrete;             // adapter indices, ascending
    std::vector<std::size_t> integrated;
    std::vector<std::size_t> cpu_software;

    // Takes the adapter out; nullopt when the index is out of range or already taken.
    std::optional<Adapter> take(std::size_t index);
};

// Creates the Vulkan instance and enumerates its adapters without printing anything. A machine
// without a working Vulkan driver gives an inventory without adapters.
AdapterInventory enumerate_adapters();

// enumerate_adapters, then the listing: "enumerating Vulkan adapters ({} found):" and one
// "  [adapter{}] {} ({}) type={}" line per adapter. Without any Vulkan driver, the line that
// says which packages give one goes to standard error, so that standard output stays the
// listing alone.
AdapterInventory discover_adapters();

// Whether software (CPU) adapters may be mined on: VL_GPU_ALLOW_CPU set to valid UTF-8.
bool cpu_adapters_allowed();

// The summary line of --list-gpus.
void print_classification(const AdapterInventory& inventory, bool allowed);

}  // namespace vl
