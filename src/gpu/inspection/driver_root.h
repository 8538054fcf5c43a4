#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Another Debian release's Mesa Vulkan drivers in a root folder of their own, made by Debian's
// mmdebstrap: a way to see what a newer driver's shader compiler makes of the kernel on a
// machine that runs an older one. Pure functions: where the root lives, how it is made, what
// is found in it.
namespace vl::gpu {

// The release whose Mesa the ISA report compares with this machine's.
inline constexpr std::string_view NEWER_DEBIAN_SUITE = "trixie";

// The root's folder: `override_folder` when it is given and not empty, else
// <cache>/vl-gpu-miner/<suite>-root with <cache> = $XDG_CACHE_HOME when it is an absolute
// path, else $HOME/.cache. Nothing when neither variable gives a place.
std::optional<std::filesystem::path> driver_root_folder(std::string_view suite,
                                                        const char* override_folder,
                                                        const char* xdg_cache_home,
                                                        const char* home);

// The command that makes the root in `folder` (which must not exist yet): the release's
// Essential packages, Mesa's Vulkan drivers and the Vulkan loader, from the mirror that
// mmdebstrap picks by default.
std::vector<std::string> make_driver_root_command(std::string_view suite,
                                                  const std::filesystem::path& folder);

// The command that builds Mesa's Intel no-op DRM shim (which Debian does not package) from the
// release's Mesa source package, in a throw-away root of the release made by mmdebstrap with
// only the shim's build dependencies, and copies it to `output_folder`: meson's tools
// drm-shim and intel, no driver, only that one target.
std::vector<std::string> make_intel_shim_command(std::string_view suite,
                                                 const std::filesystem::path& output_folder);

// The shim's file name, as meson builds it.
inline constexpr std::string_view INTEL_SHIM_NAME = "libintel_noop_drm_shim.so";
// The nouveau no-op DRM shim that the release's package mesa-drm-shim installs in the root.
inline constexpr std::string_view NOUVEAU_SHIM_PATH =
    "/usr/lib/x86_64-linux-gnu/libnouveau_noop_drm_shim.so";

// Where RADV's manifest lies inside any root, and its name among the files of that folder:
// "radeon_icd.x86_64.json" up to Debian 12, "radeon_icd.json" from Debian 13 on.
inline constexpr std::string_view VULKAN_MANIFEST_FOLDER = "/usr/share/vulkan/icd.d";
std::optional<std::string> radv_manifest_name(const std::vector<std::string>& file_names);

// "25.0" of the driver information a Mesa driver reports ("Mesa 25.0.7-2+deb13u1"), or the
// text itself when it is not in that form.
std::string mesa_release(std::string_view driver_info);

// Whether RADV's output says that it does not know the family RADV_FORCE_FAMILY names
// ("radv: Unknown family: gfx1100"): a family can have another name in another release.
bool reports_unknown_family(std::string_view output);

}  // namespace vl::gpu
