#include "api/process_stats.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fcntl.h>

namespace vl {
namespace {

TEST(ProcessStats, ParsesAStatLineWhoseCommandHasBlanksAndParentheses) {
    // Fields 3..24 after the command; utime 14, stime 15, starttime 22, vsize 23, rss 24.
    const std::string line =
        "4242 (vl (miner) x) S 1 4242 4242 0 -1 4194560 100 0 0 0 250 50 0 0 20 0 7 0 "
        "123456 987654321 2048 18446744073709551615 1 1 0 0 0 0 0 0 0 0 0 0 17 1 0 0 0 0 0\n";
    const auto stat = parse_proc_stat(line);
    ASSERT_TRUE(stat);
    EXPECT_EQ(stat->utime_ticks, 250u);
    EXPECT_EQ(stat->stime_ticks, 50u);
    EXPECT_EQ(stat->start_ticks, 123456u);
    EXPECT_EQ(stat->vsize_bytes, 987654321u);
    EXPECT_EQ(stat->rss_pages, 2048u);
    EXPECT_FALSE(parse_proc_stat("4242 (x) S 1 2 3"));
    EXPECT_FALSE(parse_proc_stat("no parenthesis"));
}

TEST(ProcessStats, LimitsAndBootTime) {
    const std::string limits =
        "Limit                     Soft Limit           Hard Limit           Units     \n"
        "Max cpu time              unlimited            unlimited            seconds   \n"
        "Max open files            1024                 524288               files     \n";
    EXPECT_EQ(parse_max_open_files(limits), std::optional<std::uint64_t>(1024));
    EXPECT_FALSE(parse_max_open_files(
        "Max open files            unlimited            unlimited            files\n"));
    EXPECT_FALSE(parse_max_open_files("Max processes 10 10 processes\n"));
    EXPECT_EQ(parse_boot_time("cpu  1 2 3\nintr 5\nbtime 1765000000\nprocesses 9\n"),
              std::optional<std::uint64_t>(1765000000));
    EXPECT_FALSE(parse_boot_time("cpu 1 2\n"));
}

TEST(ProcessStats, ThisProcessCountsItsDescriptors) {
    const auto before = read_process_stats();
    ASSERT_TRUE(before);
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto during = read_process_stats();
    ::close(fd);
    ASSERT_TRUE(during);
    EXPECT_EQ(during->open_fds, before->open_fds + 1);
    EXPECT_GT(before->resident_bytes, 0u);
    EXPECT_GT(before->virtual_bytes, before->resident_bytes);
    EXPECT_GT(before->start_time_seconds, 1'600'000'000.0);
}

}  // namespace
}  // namespace vl
