// What the driver says a device is, as the adapter carries it to its card: lavapipe, the
// software rasteriser, and Mesa's RADV on its device without hardware.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "gpu/adapter_selection.h"
#include "gpu/adapters.h"

namespace vl {
namespace {

constexpr const char* RADV_MANIFEST = "/usr/share/vulkan/icd.d/radeon_icd.x86_64.json";

// Vulkan's VkDriverId and vendor codes of the two drivers.
constexpr std::uint32_t DRIVER_ID_MESA_RADV = 3;
constexpr std::uint32_t DRIVER_ID_MESA_LLVMPIPE = 13;
constexpr std::uint32_t VENDOR_MESA = 0x10005;
constexpr std::uint32_t VENDOR_AMD = 0x1002;

TEST(DeviceProfile, AgreesWithTheListingAndNamesASoftwareRasteriser) {
    AdapterInventory inventory = enumerate_adapters();
    std::size_t lavapipes = 0;
    for (std::size_t i = 0; i < inventory.descriptions.size(); ++i) {
        SCOPED_TRACE(inventory.descriptions[i].adapter_name);
        const gpu::DeviceProfile& profile = inventory.adapters[i]->profile();
        EXPECT_EQ(profile.name, inventory.descriptions[i].adapter_name);
        EXPECT_EQ(profile.device_type, inventory.descriptions[i].device_type);
        const bool listed_software =
            adapter_class(inventory.descriptions[i].device_type) == AdapterClass::cpu_software;
        EXPECT_EQ(profile.software, listed_software);
        if (profile.name.starts_with("llvmpipe")) {
            ++lavapipes;
            EXPECT_TRUE(profile.software);
            EXPECT_EQ(profile.vendor_id, VENDOR_MESA);
            EXPECT_EQ(profile.driver_id, DRIVER_ID_MESA_LLVMPIPE);
        }
    }
    if (lavapipes == 0) GTEST_SKIP() << "no lavapipe on this machine";
}

struct Profiled {
    std::uint32_t vendor_id;
    std::uint32_t driver_id;
    bool software;
};

// The first adapter's profile, read in a child process whose loader sees only the RADV
// manifest and whose RADV poses as a navi21; nothing when the child found no adapter.
std::optional<Profiled> radv_profile() {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::setenv("VK_ICD_FILENAMES", RADV_MANIFEST, 1);
        ::setenv("VK_DRIVER_FILES", RADV_MANIFEST, 1);
        ::setenv("RADV_FORCE_FAMILY", "navi21", 1);
        AdapterInventory inventory = enumerate_adapters();
        if (inventory.adapters.empty()) ::_exit(1);
        const gpu::DeviceProfile& profile = inventory.adapters[0]->profile();
        const Profiled seen{profile.vendor_id, profile.driver_id, profile.software};
        const bool written = ::write(fds[1], &seen, sizeof seen) == sizeof seen;
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    Profiled seen{};
    const bool read_all = ::read(fds[0], &seen, sizeof seen) == sizeof seen;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!read_all || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return seen;
}

TEST(DeviceProfile, AnAmdDriverIsNoSoftwareDevice) {
    if (!std::filesystem::exists(RADV_MANIFEST)) GTEST_SKIP() << "no RADV on this machine";
    const auto seen = radv_profile();
    if (!seen) GTEST_SKIP() << "RADV offers no device without hardware here";
    EXPECT_FALSE(seen->software);
    EXPECT_EQ(seen->vendor_id, VENDOR_AMD);
    EXPECT_EQ(seen->driver_id, DRIVER_ID_MESA_RADV);
}

}  // namespace
}  // namespace vl
