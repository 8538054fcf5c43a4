#include "gpu/adapter_selection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gpu/adapters.h"
#include "gpu/kernel_device.h"

namespace vl {
namespace {

AdapterDescription adapter(const char* name, std::uint8_t device_type) {
    return AdapterDescription{name, BACKEND_VULKAN, device_type, "", ""};
}

const AdapterDescription DISCRETE_A = adapter("Radeon RX 7900", 2);
const AdapterDescription DISCRETE_B = adapter("GeForce RTX 4090", 2);
const AdapterDescription INTEGRATED = adapter("Intel UHD 770", 1);
const AdapterDescription SOFTWARE = adapter("llvmpipe (LLVM 15.0.6, 256 bits)", 4);
const AdapterDescription VIRTUAL = adapter("virtio-gpu", 3);
const AdapterDescription OTHER = adapter("mystery", 0);

TEST(AdapterNames, TypesBackEndsAndClasses) {
    struct Case {
        std::uint8_t device_type;
        const char* type_name;
        AdapterClass cls;
    };
    const Case cases[] = {
        {0, "Other", AdapterClass::other},          {1, "IntegratedGpu", AdapterClass::integrated},
        {2, "DiscreteGpu", AdapterClass::discrete}, {3, "VirtualGpu", AdapterClass::other},
        {4, "Cpu", AdapterClass::cpu_software},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device_type));
        EXPECT_EQ(device_type_name(c.device_type), c.type_name);
        EXPECT_EQ(adapter_class(c.device_type), c.cls);
    }
    const char* backends[] = {"Empty", "Vulkan", "Metal", "Dx12", "Gl", "BrowserWebGpu"};
    for (std::uint8_t code = 0; code < 6; ++code) EXPECT_EQ(backend_name(code), backends[code]);
}

TEST(AdapterNames, ListingLineAndCardLabel) {
    EXPECT_EQ(adapter_listing_line(0, DISCRETE_B),
              "  [adapter0] GeForce RTX 4090 (Vulkan) type=DiscreteGpu");
    EXPECT_EQ(adapter_listing_line(12, SOFTWARE),
              "  [adapter12] llvmpipe (LLVM 15.0.6, 256 bits) (Vulkan) type=Cpu");
    EXPECT_EQ(adapter_listing_line(3, VIRTUAL), "  [adapter3] virtio-gpu (Vulkan) type=VirtualGpu");
    EXPECT_EQ(card_label(INTEGRATED), "Intel UHD 770 (Vulkan)");

    // Nothing follows the device type: not the PCI address, which the driver may give, nor
    // anything else a description carries.
    AdapterDescription placed = DISCRETE_B;
    placed.pci_address = "0000:01:00.0";
    placed.device_uuid = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(adapter_listing_line(1, placed),
              "  [adapter1] GeForce RTX 4090 (Vulkan) type=DiscreteGpu");
}

TEST(AdapterNames, KernelFormNamesTheLoopAndTheModule) {
    using gpu::KernelModule;
    EXPECT_EQ(gpu::kernel_form_text(false, KernelModule::int16), "GPU form with 16-bit types");
    EXPECT_EQ(gpu::kernel_form_text(false, KernelModule::wide_rotations),
              "GPU form with 64-bit rotations");
    EXPECT_EQ(gpu::kernel_form_text(false, KernelModule::multiply_adds),
              "GPU form with 64-bit rotations and multiply-adds");
    EXPECT_EQ(gpu::kernel_form_text(false, KernelModule::plain), "GPU form");
    EXPECT_EQ(gpu::kernel_form_text(true, KernelModule::int16), "software form with 16-bit types");
    EXPECT_EQ(gpu::kernel_form_text(true, KernelModule::plain), "software form");
}

TEST(KernelModules, EachVendorAndChipGetsItsModule) {
    // The multiply-adds only where integer work and multiply-adds have pipes of their own:
    // NVIDIA's Turing, Ampere and Ada; not Pascal (several instructions per multiply) nor
    // Blackwell (integer work on every lane), which keep the 64-bit rotations.
    using gpu::KernelModule;
    struct Case {
        const char* card;
        std::uint32_t vendor_id;
        std::uint32_t device_id;
        KernelModule module;
    };
    const Case cases[] = {
        {"GTX 1080 (Pascal)", 0x10DE, 0x1B80, KernelModule::wide_rotations},
        {"RTX 2080 Ti (Turing, first ID)", 0x10DE, 0x1E00, KernelModule::multiply_adds},
        {"RTX 2080 Ti (Turing)", 0x10DE, 0x1E07, KernelModule::multiply_adds},
        {"GTX 1660 (Turing TU116)", 0x10DE, 0x2184, KernelModule::multiply_adds},
        {"RTX 3080 (Ampere)", 0x10DE, 0x2206, KernelModule::multiply_adds},
        {"RTX 4090 (Ada)", 0x10DE, 0x2684, KernelModule::multiply_adds},
        {"RTX 4060 (Ada, last range)", 0x10DE, 0x28FF, KernelModule::multiply_adds},
        {"B200 (Blackwell, first ID)", 0x10DE, 0x2900, KernelModule::wide_rotations},
        {"RTX 5090 (Blackwell)", 0x10DE, 0x2B85, KernelModule::wide_rotations},
        {"Arc A770", 0x8086, 0x56A0, KernelModule::plain},
        {"RX 7900 XTX", 0x1002, 0x744C, KernelModule::int16},
        {"Mesa's nouveau no-op shim", 0x10DE, 0x1004, KernelModule::wide_rotations},
    };
    for (const Case& c : cases) {
        gpu::DeviceProfile profile;
        profile.vendor_id = c.vendor_id;
        profile.device_id = c.device_id;
        EXPECT_EQ(gpu::module_by_driver(profile), c.module) << c.card;
    }
}

TEST(AdapterNames, PciAddressInDomainBusDeviceFunctionForm) {
    EXPECT_EQ(format_pci_address(0, 3, 0, 0), "0000:03:00.0");
    EXPECT_EQ(format_pci_address(0x10000, 0xc1, 0x1f, 7), "10000:c1:1f.7");
    EXPECT_EQ(format_pci_address(0xabcd, 0xff, 0x1a, 1), "abcd:ff:1a.1");
}

TEST(Classification, SortsByDeviceTypeOnly) {
    // A name that sounds discrete does not make a software adapter discrete.
    const std::vector<AdapterDescription> machine = {
        INTEGRATED, adapter("Discrete GPU emulator", 4), DISCRETE_A, VIRTUAL, DISCRETE_B, OTHER};
    const AdapterClassLists lists = classify(machine);
    EXPECT_EQ(lists.discrete, (std::vector<std::size_t>{2, 4}));
    EXPECT_EQ(lists.integrated, (std::vector<std::size_t>{0}));
    EXPECT_EQ(lists.cpu_software, (std::vector<std::size_t>{1}));
}

TEST(Classification, SummaryLine) {
    struct Case {
        const char* what;
        std::vector<AdapterDescription> machine;
        bool allowed;
        std::string line;
    };
    const std::vector<AdapterDescription> mixed = {DISCRETE_A, INTEGRATED, SOFTWARE, DISCRETE_B};
    const Case cases[] = {
        {"2 discrete, 1 integrated, 1 software, unset", mixed, false,
         "classification: discrete=2 integrated=1 cpu/software=1 (VL_GPU_ALLOW_CPU=false) -> "
         "would use 2 GPU(s)"},
        {"the same, set", mixed, true,
         "classification: discrete=2 integrated=1 cpu/software=1 (VL_GPU_ALLOW_CPU=true) -> "
         "would use 3 GPU(s)"},
        {"no adapters",
         {},
         false,
         "classification: discrete=0 integrated=0 cpu/software=0 (VL_GPU_ALLOW_CPU=false) -> "
         "would use 0 GPU(s)"},
        {"integrated used without discrete",
         {INTEGRATED, SOFTWARE, INTEGRATED},
         true,
         "classification: discrete=0 integrated=2 cpu/software=1 (VL_GPU_ALLOW_CPU=true) -> "
         "would use 3 GPU(s)"},
        {"virtual and other are not counted",
         {VIRTUAL, OTHER},
         true,
         "classification: discrete=0 integrated=0 cpu/software=0 (VL_GPU_ALLOW_CPU=true) -> "
         "would use 0 GPU(s)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(classification_line(classify(c.machine), c.allowed), c.line);
    }
}

TEST(NoVulkan, SaysWhyAndWhichPackagesGiveADriverAndALoader) {
    EXPECT_EQ(no_vulkan_line("vkCreateInstance: VK_ERROR_INCOMPATIBLE_DRIVER"),
              "no Vulkan driver found (vkCreateInstance: VK_ERROR_INCOMPATIBLE_DRIVER): mining "
              "needs the cards' Vulkan driver, OpenCL alone is not enough: install Mesa's (package "
              "mesa-vulkan-drivers) for AMD and Intel cards or NVIDIA's driver for NVIDIA cards, "
              "and the Vulkan loader (package libvulkan1)");
}

const std::string NO_USABLE =
    "FATAL: no usable discrete GPU found (set VL_GPU_ALLOW_CPU=1 to allow software adapters for "
    "testing)";

std::string out_of_range(std::uint64_t index, std::size_t count) {
    return "FATAL: --gpu-index " + std::to_string(index) + " out of range (" +
           std::to_string(count) + " discrete GPU(s) detected)";
}

struct SelectionCase {
    const char* what = "";
    std::vector<AdapterDescription> machine = {};
    std::optional<std::uint64_t> gpu_index = std::nullopt;
    bool allowed = false;                      // software adapters
    std::vector<std::size_t> candidates = {};  // empty when an error is expected
    std::string error = "";
};

const std::vector<AdapterDescription> INTEGRATED_THEN_DISCRETE = {INTEGRATED, DISCRETE_A};
const std::vector<AdapterDescription> TWO_DISCRETE_ONE_SOFTWARE = {SOFTWARE, DISCRETE_A,
                                                                   DISCRETE_B};

void expect_selections(std::span<const SelectionCase> cases) {
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto selected = select_candidates(c.machine, c.gpu_index, c.allowed);
        if (c.error.empty()) {
            ASSERT_TRUE(selected.ok()) << selected.error().message;
            EXPECT_EQ(selected.value(), c.candidates);
        } else {
            ASSERT_FALSE(selected.ok());
            EXPECT_EQ(selected.error().message, c.error);
        }
    }
}

// Without an index: the discrete cards, else the integrated ones, and the software adapters
// after them where they are allowed; never a virtual GPU or another kind.
TEST(SelectCandidates, DiscreteCardsFirstSoftwareOnlyWhereAllowed) {
    const SelectionCase cases[] = {
        {.what = "integrated then discrete: only the discrete one",
         .machine = INTEGRATED_THEN_DISCRETE,
         .candidates = {1}},
        {.what = "only an integrated adapter", .machine = {INTEGRATED}, .candidates = {0}},
        {.what = "only software, not allowed", .machine = {SOFTWARE}, .error = NO_USABLE},
        {.what = "only software, allowed",
         .machine = {SOFTWARE},
         .allowed = true,
         .candidates = {0}},
        {.what = "discrete first, then software",
         .machine = TWO_DISCRETE_ONE_SOFTWARE,
         .allowed = true,
         .candidates = {1, 2, 0}},
        {.what = "a virtual GPU alone", .machine = {VIRTUAL}, .allowed = true, .error = NO_USABLE},
        {.what = "other adapters are never candidates",
         .machine = {OTHER, VIRTUAL, SOFTWARE},
         .allowed = true,
         .candidates = {2}},
        {.what = "no adapters", .machine = {}, .allowed = true, .error = NO_USABLE},
    };
    expect_selections(cases);
}

// --gpu-index picks one card among the discrete ones (or the integrated ones where there are
// none), by its place among them, and says when there is no such card.
TEST(SelectCandidates, AnIndexPinsOneCardWithinItsRange) {
    const SelectionCase cases[] = {
        {.what = "gpu-index 0 is the first discrete adapter",
         .machine = INTEGRATED_THEN_DISCRETE,
         .gpu_index = 0,
         .candidates = {1}},
        {.what = "gpu-index 1 is out of range",
         .machine = INTEGRATED_THEN_DISCRETE,
         .gpu_index = 1,
         .error = out_of_range(1, 1)},
        {.what = "integrated adapters pinned by index",
         .machine = {INTEGRATED, SOFTWARE, INTEGRATED},
         .gpu_index = 1,
         .allowed = true,
         .candidates = {2}},
        {.what = "out-of-range message says discrete for integrated too",
         .machine = {INTEGRATED},
         .gpu_index = 1,
         .error = out_of_range(1, 1)},
        {.what = "software not added to a pinned card",
         .machine = TWO_DISCRETE_ONE_SOFTWARE,
         .gpu_index = 0,
         .allowed = true,
         .candidates = {1}},
        {.what = "second discrete pinned",
         .machine = TWO_DISCRETE_ONE_SOFTWARE,
         .gpu_index = 1,
         .allowed = true,
         .candidates = {2}},
        {.what = "software is not in the index range",
         .machine = TWO_DISCRETE_ONE_SOFTWARE,
         .gpu_index = 2,
         .allowed = true,
         .error = out_of_range(2, 2)},
        {.what = "range is tested before emptiness",
         .machine = {},
         .gpu_index = 0,
         .error = out_of_range(0, 0)},
        {.what = "a huge index",
         .machine = {DISCRETE_A},
         .gpu_index = 18446744073709551615ull,
         .error = out_of_range(18446744073709551615ull, 1)},
    };
    expect_selections(cases);
}

TEST(CpuAdaptersAllowed, AnyUtf8ValueCounts) {
    struct Case {
        const char* value;
        bool allowed;
    };
    const Case cases[] = {
        {nullptr, false}, {"", true},         {"0", true},     {"1", true},
        {"no", true},     {"\xc3\xa9", true}, {"\xff", false}, {"\xc3\x28", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value == nullptr ? "unset" : c.value);
        EXPECT_EQ(cpu_adapters_allowed_by(c.value), c.allowed);
    }
}

TEST(CpuAdaptersAllowed, ReadsTheEnvironment) {
    ASSERT_EQ(setenv("VL_GPU_ALLOW_CPU", "", 1), 0);
    EXPECT_TRUE(cpu_adapters_allowed());
    ASSERT_EQ(setenv("VL_GPU_ALLOW_CPU", "\xfe", 1), 0);
    EXPECT_FALSE(cpu_adapters_allowed());
    ASSERT_EQ(unsetenv("VL_GPU_ALLOW_CPU"), 0);
    EXPECT_FALSE(cpu_adapters_allowed());
}

TEST(AdapterInventory, AnAdapterIsTakenOnce) {
    AdapterInventory inventory = enumerate_adapters();
    ASSERT_EQ(inventory.adapters.size(), inventory.descriptions.size());
    EXPECT_FALSE(inventory.take(inventory.adapters.size()).has_value());
    if (inventory.adapters.empty()) GTEST_SKIP() << "no Vulkan adapter on this machine";
    EXPECT_TRUE(inventory.take(0).has_value());
    EXPECT_FALSE(inventory.take(0).has_value());
}

// A failed card is found again by its identity, whatever the adapters' order after a driver
// reset; two adapters that are the same device (one driver listed twice) by their ordinal.
TEST(CardIdentity, FindsTheSameCardInAnotherOrderOrNotAtAll) {
    const auto card = [](const char* name, const char* pci, const char* uuid) {
        return AdapterDescription{name, BACKEND_VULKAN, 2, pci, uuid};
    };
    const std::vector<AdapterDescription> before = {
        card("Radeon RX 7900", "0000:03:00.0", "aa"), card("Radeon RX 7900", "0000:04:00.0", "bb"),
        card("llvmpipe", "", "cc"), card("llvmpipe", "", "cc")};
    const CardIdentity second_radeon = identity_of(before, 1);
    EXPECT_EQ(second_radeon.pci_address, "0000:04:00.0");
    EXPECT_EQ(second_radeon.ordinal, 0u);
    const CardIdentity second_llvmpipe = identity_of(before, 3);
    EXPECT_EQ(second_llvmpipe.ordinal, 1u);

    struct Case {
        const char* what;
        std::vector<AdapterDescription> after;
        CardIdentity identity;
        std::optional<std::size_t> found;
    };
    const Case cases[] = {
        {"same order", before, second_radeon, 1},
        {"reversed", {before[3], before[2], before[1], before[0]}, second_radeon, 2},
        {"the card gone", {before[0], before[2], before[3]}, second_radeon, std::nullopt},
        {"the card back with another UUID",
         {before[0], card("Radeon RX 7900", "0000:04:00.0", "dd")},
         second_radeon,
         std::nullopt},
        {"both copies of one driver", before, second_llvmpipe, 3},
        {"only one copy left", {before[0], before[2]}, second_llvmpipe, std::nullopt},
        {"first copy", {before[2], before[0], before[3]}, identity_of(before, 2), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(find_card(c.after, c.identity), c.found) << c.what;
    }
    EXPECT_EQ(identity_text(second_radeon), "PCI 0000:04:00.0");
    EXPECT_EQ(identity_text(second_llvmpipe), "UUID cc");
}

}  // namespace
}  // namespace vl
