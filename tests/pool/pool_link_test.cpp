#include "pool/pool_link.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vl {
namespace {

TEST(PoolLink, StartsDisconnected) {
    PoolLink link;
    EXPECT_FALSE(link.has_writer());
    EXPECT_EQ(link.next_submit_id.load(), 10u);
    EXPECT_EQ(link.newest_connection(), 0u);
    EXPECT_FALSE(link.send_line("{}"));
}

TEST(PoolLink, WriterSlotNumbersAndClosesWhatItDrops) {
    PoolLink link;
    int first[2];
    int second[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, first), 0);
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, second), 0);
    EXPECT_EQ(link.store_writer(FileDescriptor(first[0])), 1u);
    EXPECT_EQ(link.store_writer(FileDescriptor(second[0])), 2u);  // closes first[0]
    char byte;
    EXPECT_EQ(::read(first[1], &byte, 1), 0);   // peer sees end of stream
    EXPECT_FALSE(link.send_line_on(1, "old"));  // nothing goes out on a connection that went
    EXPECT_TRUE(link.send_line_on(2, "new"));
    char line[4];
    EXPECT_EQ(::read(second[1], line, 4), 4);
    EXPECT_EQ(std::string(line, 4), "new\n");
    link.clear_writer();
    EXPECT_FALSE(link.has_writer());
    EXPECT_EQ(::read(second[1], &byte, 1), 0);
    ::close(first[1]);
    ::close(second[1]);
}

}  // namespace
}  // namespace vl
