#include "support/software_cards.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace vl::test {
namespace {

namespace fs = std::filesystem;

// Where Debian's mesa-vulkan-drivers puts lavapipe's manifest (lvp_icd.<arch>.json).
std::optional<fs::path> lavapipe_manifest() {
    for (const char* folder : {"/usr/share/vulkan/icd.d", "/etc/vulkan/icd.d"}) {
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("lvp_icd", 0) == 0 && entry.path().extension() == ".json") {
                return entry.path();
            }
        }
    }
    return std::nullopt;
}

}  // namespace

SoftwareCards::SoftwareCards(std::size_t count) {
    const auto manifest = lavapipe_manifest();
    if (!manifest) {
        error_ = "no lavapipe driver manifest (lvp_icd*.json; Debian package mesa-vulkan-drivers)";
        return;
    }
    std::string pattern = (fs::temp_directory_path() / "vl-cards-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error_ = "cannot make a temporary folder";
        return;
    }
    folder_ = pattern;
    for (std::size_t i = 0; i < count; ++i) {
        const fs::path copy = fs::path(folder_) / ("card" + std::to_string(i) + ".json");
        std::error_code error;
        fs::copy_file(*manifest, copy, error);
        if (error) {
            error_ = "cannot copy " + manifest->string() + ": " + error.message();
            return;
        }
        if (i > 0) manifests_ += ':';
        manifests_ += copy.string();
    }
}

SoftwareCards::~SoftwareCards() {
    std::error_code ignored;
    if (!folder_.empty()) fs::remove_all(folder_, ignored);
}

std::map<std::string, std::optional<std::string>> SoftwareCards::environment() const {
    // VK_DRIVER_FILES is the newer loaders' name for VK_ICD_FILENAMES.
    return {{"VK_ICD_FILENAMES", manifests_}, {"VK_DRIVER_FILES", manifests_}};
}

}  // namespace vl::test
