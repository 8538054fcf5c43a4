#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The process figures that the usual process_ metrics show, read from /proc/self.
namespace vl {

struct ProcessStats {
    double cpu_seconds = 0.0;  // user and system time
    std::uint64_t resident_bytes = 0;
    std::uint64_t virtual_bytes = 0;
    std::uint64_t open_fds = 0;
    std::optional<std::uint64_t> max_fds;  // the soft limit; absent when unlimited
    double start_time_seconds = 0.0;       // since the Unix epoch
};

// The figures of one /proc/<pid>/stat line (fields after the command's closing parenthesis).
struct StatFields {
    std::uint64_t utime_ticks = 0;
    std::uint64_t stime_ticks = 0;
    std::uint64_t start_ticks = 0;  // since boot
    std::uint64_t vsize_bytes = 0;
    std::uint64_t rss_pages = 0;
};
std::optional<StatFields> parse_proc_stat(std::string_view text);

// The soft "Max open files" of a /proc/<pid>/limits text; nullopt when unlimited or missing.
std::optional<std::uint64_t> parse_max_open_files(std::string_view limits);

// "btime" of /proc/stat: the boot time in seconds since the Unix epoch.
std::optional<std::uint64_t> parse_boot_time(std::string_view proc_stat);

// Everything at once for this process; nullopt when /proc cannot be read.
std::optional<ProcessStats> read_process_stats();

}  // namespace vl
