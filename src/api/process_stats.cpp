#include "api/process_stats.h"

#include <dirent.h>
#include <unistd.h>

#include <charconv>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace vl {
namespace {

std::optional<std::uint64_t> number(std::string_view text) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\n') ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

std::optional<std::string> read_text(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::uint64_t count_open_fds() {
    struct DirCloser {
        void operator()(DIR* dir) const noexcept { ::closedir(dir); }
    };
    const std::unique_ptr<DIR, DirCloser> dir(::opendir("/proc/self/fd"));
    if (!dir) return 0;
    std::uint64_t count = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        if (entry->d_name[0] != '.') ++count;
    }
    return count > 0 ? count - 1 : 0;  // the directory's own descriptor is not the process's
}

}  // namespace

std::optional<StatFields> parse_proc_stat(std::string_view text) {
    // The command name may hold blanks and parentheses: the fields start after the last ')'.
    const std::size_t close = text.rfind(')');
    if (close == std::string_view::npos) return std::nullopt;
    const std::vector<std::string_view> fields = words(text.substr(close + 1));
    // fields[0] is field 3 (state); utime is field 14, stime 15, starttime 22, vsize 23, rss 24.
    const auto field = [&fields](std::size_t n) -> std::optional<std::uint64_t> {
        if (n - 3 >= fields.size()) return std::nullopt;
        return number(fields[n - 3]);
    };
    const auto utime = field(14), stime = field(15), start = field(22), vsize = field(23),
               rss = field(24);
    if (!utime || !stime || !start || !vsize || !rss) return std::nullopt;
    return StatFields{*utime, *stime, *start, *vsize, *rss};
}

std::optional<std::uint64_t> parse_max_open_files(std::string_view limits) {
    constexpr std::string_view NAME = "Max open files";
    for (std::size_t at = 0; at < limits.size();) {
        const std::size_t end = std::min(limits.find('\n', at), limits.size());
        const std::string_view line = limits.substr(at, end - at);
        at = end + 1;
        if (line.substr(0, NAME.size()) != NAME) continue;
        const std::vector<std::string_view> rest = words(line.substr(NAME.size()));
        if (rest.empty()) return std::nullopt;
        return number(rest[0]);  // "unlimited" gives nullopt
    }
    return std::nullopt;
}

std::optional<std::uint64_t> parse_boot_time(std::string_view proc_stat) {
    for (std::size_t at = 0; at < proc_stat.size();) {
        const std::size_t end = std::min(proc_stat.find('\n', at), proc_stat.size());
        const std::vector<std::string_view> line = words(proc_stat.substr(at, end - at));
        at = end + 1;
        if (line.size() == 2 && line[0] == "btime") return number(line[1]);
    }
    return std::nullopt;
}

std::optional<ProcessStats> read_process_stats() {
    const auto stat_text = read_text("/proc/self/stat");
    const auto stat = stat_text ? parse_proc_stat(*stat_text) : std::nullopt;
    if (!stat) return std::nullopt;
    const long ticks = ::sysconf(_SC_CLK_TCK);
    const long page = ::sysconf(_SC_PAGESIZE);
    const double per_tick = ticks > 0 ? 1.0 / static_cast<double>(ticks) : 0.01;

    ProcessStats stats;
    stats.cpu_seconds = static_cast<double>(stat->utime_ticks + stat->stime_ticks) * per_tick;
    stats.resident_bytes = stat->rss_pages * static_cast<std::uint64_t>(page > 0 ? page : 4096);
    stats.virtual_bytes = stat->vsize_bytes;
    stats.open_fds = count_open_fds();
    if (const auto limits = read_text("/proc/self/limits")) {
        stats.max_fds = parse_max_open_files(*limits);
    }
    const auto system_stat = read_text("/proc/stat");
    const auto boot = system_stat ? parse_boot_time(*system_stat) : std::nullopt;
    stats.start_time_seconds =
        static_cast<double>(boot.value_or(0)) + static_cast<double>(stat->start_ticks) * per_tick;
    return stats;
}

}  // namespace vl
