// The driver's shader-core figures that seed a card's automatic geometry: read from Mesa's RADV
// (VK_AMD_shader_core_properties) on its device without hardware, absent on lavapipe.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "gpu/adapters.h"
#include "gpu/kernel_device.h"

namespace vl {
namespace {

constexpr const char* RADV_MANIFEST = "/usr/share/vulkan/icd.d/radeon_icd.x86_64.json";

// The figures of the first adapter, read in a child process whose loader sees only the RADV
// manifest and whose RADV poses as `family`; nothing when the child found no adapter.
std::optional<gpu::ShaderCores> radv_figures(const char* family) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        ::setenv("VK_ICD_FILENAMES", RADV_MANIFEST, 1);
        ::setenv("VK_DRIVER_FILES", RADV_MANIFEST, 1);
        ::setenv("RADV_FORCE_FAMILY", family, 1);
        AdapterInventory inventory = enumerate_adapters();
        std::optional<Adapter> adapter = inventory.take(0);
        if (!adapter) ::_exit(1);
        const gpu::ShaderCores cores = gpu::shader_cores_of(*adapter);
        const bool written = ::write(fds[1], &cores, sizeof cores) == sizeof cores;
        ::_exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    gpu::ShaderCores cores;
    const bool read_all = ::read(fds[0], &cores, sizeof cores) == sizeof cores;
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!read_all || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return cores;
}

TEST(ShaderCores, AnAmdDriverGivesItsWaveSlots) {
    if (!std::filesystem::exists(RADV_MANIFEST)) GTEST_SKIP() << "no RADV on this machine";
    const auto cores = radv_figures("navi21");
    if (!cores) GTEST_SKIP() << "RADV offers no device without hardware here";
    // Without hardware RADV knows the family's compute units but not how many the card has.
    std::printf("RADV navi21 without hardware: %u compute units, %u invocations per unit\n",
                cores->compute_units, cores->invocations_per_unit);
    // Wave slots of both SIMDs of a CU, each wave 32 or 64 invocations wide.
    EXPECT_GE(cores->invocations_per_unit, 2u * 32u);
    EXPECT_EQ(cores->invocations_per_unit % 32, 0u);
}

TEST(ShaderCores, ASoftwareRasteriserGivesNone) {
    AdapterInventory inventory = enumerate_adapters();
    if (inventory.cpu_software.empty()) GTEST_SKIP() << "no software adapter";
    std::optional<Adapter> adapter = inventory.take(inventory.cpu_software.front());
    ASSERT_TRUE(adapter);
    const gpu::ShaderCores cores = gpu::shader_cores_of(*adapter);
    EXPECT_EQ(cores.compute_units, 0u);
    EXPECT_EQ(cores.invocations_per_unit, 0u);
}

}  // namespace
}  // namespace vl
