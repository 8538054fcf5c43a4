#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

namespace vl::test {

// Several software cards on one machine: the Vulkan loader is given lavapipe's driver manifest
// once per card (copies in a temporary folder, listed in VK_ICD_FILENAMES and VK_DRIVER_FILES)
// and then reports one lavapipe adapter per copy. The folder goes with the object.
class SoftwareCards {
  public:
    explicit SoftwareCards(std::size_t count);
    SoftwareCards(const SoftwareCards&) = delete;
    SoftwareCards& operator=(const SoftwareCards&) = delete;
    ~SoftwareCards();

    // Empty when the cards are ready; else why not (no lavapipe manifest on this machine).
    const std::string& error() const { return error_; }

    // The loader variables for a child process.
    std::map<std::string, std::optional<std::string>> environment() const;

  private:
    std::string folder_;
    std::string manifests_;  // colon-separated paths
    std::string error_;
};

}  // namespace vl::test
