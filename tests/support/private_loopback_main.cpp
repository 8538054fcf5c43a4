// The main of the test programs that run the loopback miner and the pool simulator: the whole
// test process, and every child it starts, gets a loopback of its own first (see
// private_loopback.h), so that two test runs on one machine never meet on the pool port.
#include <gtest/gtest.h>

#include "support/private_loopback.h"

int main(int argc, char** argv) {
    vl::test::enter_private_loopback();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
