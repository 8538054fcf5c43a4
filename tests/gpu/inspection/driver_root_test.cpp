// Where the ISA report's second Mesa lives and what it reads from it.
#include "gpu/inspection/driver_root.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace vl::gpu {
namespace {

TEST(DriverRoot, FolderComesFromTheOverrideThenTheCacheVariables) {
    struct Case {
        const char* override_folder;
        const char* xdg_cache_home;
        const char* home;
        std::optional<std::string> folder;
    };
    const Case cases[] = {
        {"/srv/roots/t", "/x", "/home/u", "/srv/roots/t"},
        {"", "/x", "/home/u", "/x/vl-gpu-miner/trixie-root"},
        {nullptr, nullptr, "/home/u", "/home/u/.cache/vl-gpu-miner/trixie-root"},
        // A relative XDG_CACHE_HOME is to be ignored.
        {nullptr, "cache", "/home/u", "/home/u/.cache/vl-gpu-miner/trixie-root"},
        {nullptr, nullptr, nullptr, std::nullopt},
        {nullptr, "", "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto folder =
            driver_root_folder("trixie", c.override_folder, c.xdg_cache_home, c.home);
        ASSERT_EQ(folder.has_value(), c.folder.has_value());
        if (folder) {
            EXPECT_EQ(folder->string(), *c.folder);
        }
    }
}

TEST(DriverRoot, MakesTheRootWithMesaAndTheLoaderIntoTheGivenFolder) {
    const auto command = make_driver_root_command("trixie", "/r/trixie-root.partial");
    ASSERT_GE(command.size(), 3u);
    EXPECT_EQ(command.front(), "mmdebstrap");
    // The suite and the target are mmdebstrap's two positional arguments, in that order.
    EXPECT_EQ(command[command.size() - 2], "trixie");
    EXPECT_EQ(command.back(), "/r/trixie-root.partial");
    EXPECT_NE(std::find(command.begin(), command.end(),
                        "--include=mesa-vulkan-drivers,mesa-drm-shim,libvulkan1"),
              command.end());
}

TEST(DriverRoot, BuildsTheIntelShimFromTheReleasesSourceInARootThatIsThrownAway) {
    const auto command = make_intel_shim_command("trixie", "/c/intel-drm-shim.partial");
    ASSERT_GE(command.size(), 5u);
    EXPECT_EQ(command.front(), "mmdebstrap");
    // Suite, target and then the sources: the release's packages and its source packages.
    const auto suite = std::find(command.begin(), command.end(), "trixie");
    ASSERT_NE(suite, command.end());
    ASSERT_EQ(command.end() - suite, 4);
    EXPECT_EQ(suite[1], "/dev/null");
    EXPECT_EQ(suite[2], "deb http://deb.debian.org/debian trixie main");
    EXPECT_EQ(suite[3], "deb-src http://deb.debian.org/debian trixie main");
    // The build runs in the root, and its one product leaves it for the output folder.
    const auto hook = [&](std::string_view part) {
        return std::count_if(command.begin(), command.end(), [&](const std::string& argument) {
            return argument.starts_with("--customize-hook=") &&
                   argument.find(part) != std::string::npos;
        });
    };
    EXPECT_EQ(hook("apt-get source -q mesa"), 1);
    EXPECT_EQ(hook("-Dtools=drm-shim,intel"), 1);
    EXPECT_EQ(hook("ninja -C /root/build src/intel/tools/libintel_noop_drm_shim.so"), 1);
    EXPECT_EQ(hook("copy-out /root/build/src/intel/tools/libintel_noop_drm_shim.so "
                   "/c/intel-drm-shim.partial"),
              1);
}

TEST(DriverRoot, FindsRadvManifestUnderEitherReleasesName) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(radv_manifest_name(Names{"lvp_icd.x86_64.json", "radeon_icd.x86_64.json"}),
              "radeon_icd.x86_64.json");
    EXPECT_EQ(radv_manifest_name(Names{"intel_icd.json", "radeon_icd.json", "lvp_icd.json"}),
              "radeon_icd.json");
    EXPECT_EQ(radv_manifest_name(Names{"lvp_icd.json", "radeon_icd.i686.json"}), std::nullopt);
    EXPECT_EQ(radv_manifest_name(Names{}), std::nullopt);
}

TEST(DriverRoot, MesaReleaseIsMajorAndMinorOfTheDriverInformation) {
    EXPECT_EQ(mesa_release("Mesa 25.0.7-2+deb13u1"), "25.0");
    EXPECT_EQ(mesa_release("Mesa 22.3.6"), "22.3");
    EXPECT_EQ(mesa_release("Mesa 24.2.0-devel (git-1234)"), "24.2");
    EXPECT_EQ(mesa_release("Mesa 25"), "Mesa 25");
    EXPECT_EQ(mesa_release("Mesa 25."), "Mesa 25.");
    EXPECT_EQ(mesa_release("AMD proprietary 2024.Q4"), "AMD proprietary 2024.Q4");
}

TEST(DriverRoot, RecognisesRadvsWordForAFamilyItDoesNotKnow) {
    EXPECT_TRUE(reports_unknown_family("radv: Unknown family: gfx1100\n"));
    EXPECT_TRUE(
        reports_unknown_family("WARNING: radv is not a conformant\nradv: Unknown family: navi31"));
    EXPECT_FALSE(
        reports_unknown_family("vl-isa-row\terror=vkCreateInstance: VK_ERROR_INCOMPATIBLE_DRIVER"));
    EXPECT_FALSE(reports_unknown_family(""));
}

}  // namespace
}  // namespace vl::gpu
