#include "base/number_text.h"

#include <gtest/gtest.h>

namespace vl {
namespace {

TEST(NumberText, ThousandsSeparators) {
    EXPECT_EQ(grouped(0), "0");
    EXPECT_EQ(grouped(999), "999");
    EXPECT_EQ(grouped(1000), "1,000");
    EXPECT_EQ(grouped(1234567), "1,234,567");
    EXPECT_EQ(grouped(18446744073709551615u), "18,446,744,073,709,551,615");
}

TEST(NumberText, Decimals) {
    EXPECT_EQ(fixed(49.96, 1), "50.0");
    EXPECT_EQ(fixed(70.4, 0), "70");
    EXPECT_EQ(fixed(0.125, 2), "0.12");  // an exact tie, to even
    EXPECT_EQ(fixed(-3.5, 0), "-4");
}

}  // namespace
}  // namespace vl
