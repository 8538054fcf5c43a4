#include "gpu/inspection/driver_root.h"

#include <algorithm>

namespace vl::gpu {

std::optional<std::filesystem::path> driver_root_folder(std::string_view suite,
                                                        const char* override_folder,
                                                        const char* xdg_cache_home,
                                                        const char* home) {
    if (override_folder != nullptr && *override_folder != '\0') return override_folder;
    std::filesystem::path cache;
    if (xdg_cache_home != nullptr && std::filesystem::path(xdg_cache_home).is_absolute()) {
        cache = xdg_cache_home;
    } else if (home != nullptr && *home != '\0') {
        cache = std::filesystem::path(home) / ".cache";
    } else {
        return std::nullopt;
    }
    return cache / "vl-gpu-miner" / (std::string(suite) + "-root");
}

std::vector<std::string> make_driver_root_command(std::string_view suite,
                                                  const std::filesystem::path& folder) {
    return {"mmdebstrap",
            "--variant=essential",
            "--include=mesa-vulkan-drivers,mesa-drm-shim,libvulkan1",
            "--quiet",
            std::string(suite),
            folder.string()};
}

std::vector<std::string> make_intel_shim_command(std::string_view suite,
                                                 const std::filesystem::path& output_folder) {
    const std::string release(suite);
    // Everything else Mesa's meson.build looks for is left out by the options.
    const std::string build =
        "set -e; cd /root; apt-get update -q; apt-get source -q mesa; cd mesa-*/; "
        "meson setup /root/build -Dbuildtype=release -Dtools=drm-shim,intel "
        "-Dgallium-drivers= -Dvulkan-drivers= -Dplatforms= -Dglx=disabled -Degl=disabled "
        "-Dgbm=disabled -Dgles1=disabled -Dgles2=disabled -Dopengl=false -Dllvm=disabled "
        "-Dvalgrind=disabled -Dlibunwind=disabled -Dzstd=disabled; "
        "ninja -C /root/build src/intel/tools/" +
        std::string(INTEL_SHIM_NAME);
    return {"mmdebstrap",
            "--variant=apt",
            "--quiet",
            "--include=build-essential,dpkg-dev,meson,ninja-build,pkgconf,python3-mako,"
            "python3-yaml,python3-packaging,python3-ply,bison,flex,libdrm-dev,libexpat1-dev,"
            "zlib1g-dev",
            "--customize-hook=chroot \"$1\" sh -c '" + build + "'",
            "--customize-hook=copy-out /root/build/src/intel/tools/" +
                std::string(INTEL_SHIM_NAME) + " " + output_folder.string(),
            release,
            "/dev/null",
            "deb http://deb.debian.org/debian " + release + " main",
            "deb-src http://deb.debian.org/debian " + release + " main"};
}

std::optional<std::string> radv_manifest_name(const std::vector<std::string>& file_names) {
    for (const std::string_view wanted : {"radeon_icd.x86_64.json", "radeon_icd.json"}) {
        if (std::find(file_names.begin(), file_names.end(), wanted) != file_names.end()) {
            return std::string(wanted);
        }
    }
    return std::nullopt;
}

std::string mesa_release(std::string_view driver_info) {
    constexpr std::string_view PREFIX = "Mesa ";
    if (!driver_info.starts_with(PREFIX)) return std::string(driver_info);
    const std::string_view version = driver_info.substr(PREFIX.size());
    const auto first_dot = version.find('.');
    if (first_dot == std::string_view::npos || first_dot == 0) return std::string(driver_info);
    const auto end =
        std::min(version.find_first_not_of("0123456789", first_dot + 1), version.size());
    if (end == first_dot + 1) return std::string(driver_info);
    return std::string(version.substr(0, end));
}

bool reports_unknown_family(std::string_view output) {
    return output.find("Unknown family") != std::string_view::npos;
}

}  // namespace vl::gpu
