#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A small sysfs tree in a temporary folder, laid out as the kernel lays out a PCI card's hwmon
// device: <root>/sys/bus/pci/devices/<address>/hwmon/hwmonN/. Removed again at the end.
namespace vl::test {

class SysfsFixture {
  public:
    SysfsFixture() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vl-sysfs-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
    }
    SysfsFixture(const SysfsFixture&) = delete;
    SysfsFixture& operator=(const SysfsFixture&) = delete;
    ~SysfsFixture() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    const std::filesystem::path& root() const { return root_; }

    std::filesystem::path hwmon(const std::string& address, int n = 0) const {
        return root_ / "sys/bus/pci/devices" / address / "hwmon" / ("hwmon" + std::to_string(n));
    }

    // Writes one attribute as the kernel shows it: the text and a line feed.
    void write(const std::string& address, const std::string& file, const std::string& text,
               int n = 0) const {
        const auto dir = hwmon(address, n);
        std::filesystem::create_directories(dir);
        // Whole, as a sysfs attribute reads: a monitor thread reading while the test writes
        // must never see the file empty.
        const auto partial = dir / (file + ".partial");
        std::ofstream(partial) << text << "\n";
        std::filesystem::rename(partial, dir / file);
    }

    // An amdgpu card as recent kernels show it: edge, junction and memory temperatures with
    // labels, average power, fan speed and duty.
    void amdgpu(const std::string& address, bool with_junction = true) const {
        write(address, "name", "amdgpu");
        write(address, "temp1_input", "64000");
        write(address, "temp1_label", "edge");
        if (with_junction) {
            write(address, "temp2_input", "78000");
            write(address, "temp2_label", "junction");
            write(address, "temp3_input", "70000");
            write(address, "temp3_label", "mem");
        }
        write(address, "power1_average", "182000000");
        write(address, "fan1_input", "1850");
        write(address, "pwm1", "140");
        write(address, "pwm1_max", "255");
    }

  private:
    std::filesystem::path root_;
};

}  // namespace vl::test
