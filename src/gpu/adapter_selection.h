#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

// How the miner names, sorts and chooses the machine's adapters. Everything here is a pure
// function of the adapter descriptions, so that every machine can be described by a table.
namespace vl {

// One adapter as the GPU interface reports it. device_type uses Vulkan's physical device type
// codes: 0 Other, 1 IntegratedGpu, 2 DiscreteGpu, 3 VirtualGpu, 4 Cpu.
struct AdapterDescription {
    std::string adapter_name;
    std::uint8_t backend = 0;  // 1 = Vulkan, the only back end enumerated
    std::uint8_t device_type = 0;
    // "domain:bus:device.function" in hexadecimal (0000:03:00.0); empty where the driver does
    // not offer VK_EXT_pci_bus_info (lavapipe, for one).
    std::string pci_address;
    // The driver's device UUID as 32 lower-case hex digits; empty where the driver (Vulkan 1.0)
    // does not say. Stable across driver resets, unlike the adapter's index.
    std::string device_uuid;
};

// What finds a card again after its device was lost: the adapters may come back in another
// order, or without it. The PCI address or the device UUID names a card; the name and the
// ordinal among the adapters alike in all three tell apart two adapters that are the same
// device (one driver listed twice, as the tests' two software cards are).
struct CardIdentity {
    std::string pci_address;
    std::string device_uuid;
    std::string adapter_name;
    std::size_t ordinal = 0;  // among the adapters with the same address, UUID and name
};

// The identity of descriptions[index] among them.
CardIdentity identity_of(std::span<const AdapterDescription> descriptions, std::size_t index);

// The index of the adapter with that identity; nullopt when it is not (or no longer) there.
std::optional<std::size_t> find_card(std::span<const AdapterDescription> descriptions,
                                     const CardIdentity& identity);

// "PCI 0000:03:00.0", "UUID 0123...", or the name, for messages.
std::string identity_text(const CardIdentity& identity);

// The PCI address text of a device: 4, 2 and 2 hex digits, then the function's.
std::string format_pci_address(std::uint32_t domain, std::uint32_t bus, std::uint32_t device,
                               std::uint32_t function);

inline constexpr std::uint8_t BACKEND_VULKAN = 1;

// Derived from device_type alone. Adapters of class other are listed but never mined on.
enum class AdapterClass { other, integrated, discrete, cpu_software };

AdapterClass adapter_class(std::uint8_t device_type);

// "Empty", "Vulkan", "Metal", "Dx12", "Gl", "BrowserWebGpu"; unknown codes print as "Unknown".
std::string_view backend_name(std::uint8_t backend);

// "Other", "IntegratedGpu", "DiscreteGpu", "VirtualGpu", "Cpu"; unknown codes print as "Other".
std::string_view device_type_name(std::uint8_t device_type);

// Adapter indices by class, each ascending.
struct AdapterClassLists {
    std::vector<std::size_t> discrete;
    std::vector<std::size_t> integrated;
    std::vector<std::size_t> cpu_software;
};

AdapterClassLists classify(std::span<const AdapterDescription> descriptions);

// "  [adapter{}] {} ({}) type={}" and nothing more: scripts read the listing by its form. A
// card's PCI address and the build of its kernel are told by the status endpoint instead.
std::string adapter_listing_line(std::size_t index, const AdapterDescription& description);

// "{} ({})": the adapter's name and its back end, the name a card goes by once opened.
std::string card_label(const AdapterDescription& description);

// Discrete GPUs if there are any, else integrated ones, plus the software adapters when they
// are allowed.
std::size_t would_use_count(const AdapterClassLists& classes, bool cpu_allowed);

// "classification: discrete={} integrated={} cpu/software={} (VL_GPU_ALLOW_CPU={}) -> would use
// {} GPU(s)"
std::string classification_line(const AdapterClassLists& classes, bool cpu_allowed);

// The line discovery writes to standard error when no Vulkan instance could be made, with the
// reason. On a rig that is almost always a missing driver (AMD cards with only OpenCL
// installed are common on mining systems) or a missing Vulkan loader, so it says which
// packages give them.
std::string no_vulkan_line(std::string_view why);

// Software adapters are allowed when the variable is set to valid UTF-8 (the empty value and
// "0" included); value is nullptr when the variable is not set.
bool cpu_adapters_allowed_by(const char* value);

// The adapter indices to open, in order. The error message is the whole "FATAL: ..." text
// (without a line feed) for an out-of-range gpu_index or when nothing is left to open.
Result<std::vector<std::size_t>> select_candidates(std::span<const AdapterDescription> descriptions,
                                                   std::optional<std::uint64_t> gpu_index,
                                                   bool cpu_allowed);

}  // namespace vl
