#include "gpu/adapter_selection.h"

#include <array>
#include <cstdio>

#include "base/utf8.h"

namespace vl {

AdapterClass adapter_class(std::uint8_t device_type) {
    switch (device_type) {
        case 1:
            return AdapterClass::integrated;
        case 2:
            return AdapterClass::discrete;
        case 4:
            return AdapterClass::cpu_software;
        default:
            return AdapterClass::other;
    }
}

std::string_view backend_name(std::uint8_t backend) {
    static constexpr std::array<std::string_view, 6> NAMES = {"Empty", "Vulkan", "Metal",
                                                              "Dx12",  "Gl",     "BrowserWebGpu"};
    return backend < NAMES.size() ? NAMES[backend] : "Unknown";
}

std::string_view device_type_name(std::uint8_t device_type) {
    static constexpr std::array<std::string_view, 5> NAMES = {"Other", "IntegratedGpu",
                                                              "DiscreteGpu", "VirtualGpu", "Cpu"};
    return device_type < NAMES.size() ? NAMES[device_type] : "Other";
}

AdapterClassLists classify(std::span<const AdapterDescription> descriptions) {
    AdapterClassLists lists;
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        switch (adapter_class(descriptions[i].device_type)) {
            case AdapterClass::discrete:
                lists.discrete.push_back(i);
                break;
            case AdapterClass::integrated:
                lists.integrated.push_back(i);
                break;
            case AdapterClass::cpu_software:
                lists.cpu_software.push_back(i);
                break;
            case AdapterClass::other:
                break;
        }
    }
    return lists;
}

std::string adapter_listing_line(std::size_t index, const AdapterDescription& description) {
    return "  [adapter" + std::to_string(index) + "] " + card_label(description) +
           " type=" + std::string(device_type_name(description.device_type));
}

std::string card_label(const AdapterDescription& description) {
    return description.adapter_name + " (" + std::string(backend_name(description.backend)) + ")";
}

std::size_t would_use_count(const AdapterClassLists& classes, bool cpu_allowed) {
    const std::size_t gpus =
        classes.discrete.empty() ? classes.integrated.size() : classes.discrete.size();
    return gpus + (cpu_allowed ? classes.cpu_software.size() : 0);
}

std::string classification_line(const AdapterClassLists& classes, bool cpu_allowed) {
    return "classification: discrete=" + std::to_string(classes.discrete.size()) +
           " integrated=" + std::to_string(classes.integrated.size()) +
           " cpu/software=" + std::to_string(classes.cpu_software.size()) +
           " (VL_GPU_ALLOW_CPU=" + (cpu_allowed ? "true" : "false") + ") -> would use " +
           std::to_string(would_use_count(classes, cpu_allowed)) + " GPU(s)";
}

std::string no_vulkan_line(std::string_view why) {
    std::string line = "no Vulkan driver found (";
    line += why;
    line +=
        "): mining needs the cards' Vulkan driver, OpenCL alone is not enough: install Mesa's "
        "(package mesa-vulkan-drivers) for AMD and Intel cards or NVIDIA's driver for NVIDIA "
        "cards, and the Vulkan loader (package libvulkan1)";
    return line;
}

bool cpu_adapters_allowed_by(const char* value) {
    return value != nullptr && is_valid_utf8(value);
}

Result<std::vector<std::size_t>> select_candidates(std::span<const AdapterDescription> descriptions,
                                                   std::optional<std::uint64_t> gpu_index,
                                                   bool cpu_allowed) {
    AdapterClassLists classes = classify(descriptions);
    // Integrated GPUs are mined on only where there is no discrete one.
    std::vector<std::size_t> base =
        classes.discrete.empty() ? std::move(classes.integrated) : std::move(classes.discrete);

    std::vector<std::size_t> candidates;
    if (gpu_index) {
        if (*gpu_index >= base.size()) {
            return Error{"FATAL: --gpu-index " + std::to_string(*gpu_index) + " out of range (" +
                         std::to_string(base.size()) + " discrete GPU(s) detected)"};
        }
        candidates.push_back(base[static_cast<std::size_t>(*gpu_index)]);
    } else {
        candidates = std::move(base);
        if (cpu_allowed) {
            candidates.insert(candidates.end(), classes.cpu_software.begin(),
                              classes.cpu_software.end());
        }
    }
    if (candidates.empty()) {
        return Error{
            "FATAL: no usable discrete GPU found (set VL_GPU_ALLOW_CPU=1 to allow software "
            "adapters for testing)"};
    }
    return candidates;
}

std::string format_pci_address(std::uint32_t domain, std::uint32_t bus, std::uint32_t device,
                               std::uint32_t function) {
    char text[64];
    std::snprintf(text, sizeof text, "%04x:%02x:%02x.%x", domain, bus, device, function);
    return text;
}

namespace {

bool alike(const AdapterDescription& d, const CardIdentity& identity) {
    return d.pci_address == identity.pci_address && d.device_uuid == identity.device_uuid &&
           d.adapter_name == identity.adapter_name;
}

}  // namespace

CardIdentity identity_of(std::span<const AdapterDescription> descriptions, std::size_t index) {
    const AdapterDescription& d = descriptions[index];
    CardIdentity identity{d.pci_address, d.device_uuid, d.adapter_name, 0};
    for (std::size_t i = 0; i < index; ++i) {
        if (alike(descriptions[i], identity)) ++identity.ordinal;
    }
    return identity;
}

std::optional<std::size_t> find_card(std::span<const AdapterDescription> descriptions,
                                     const CardIdentity& identity) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        if (!alike(descriptions[i], identity)) continue;
        if (seen++ == identity.ordinal) return i;
    }
    return std::nullopt;
}

std::string identity_text(const CardIdentity& identity) {
    if (!identity.pci_address.empty()) return "PCI " + identity.pci_address;
    if (!identity.device_uuid.empty()) return "UUID " + identity.device_uuid;
    return "\"" + identity.adapter_name + "\"";
}

}  // namespace vl
