#include "support/own_process.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "support/run_process.h"

namespace vl::test {
namespace {

// Names the one test the new run is for.
constexpr const char* OWN_PROCESS_VARIABLE = "VL_TEST_OWN_PROCESS";

std::string current_test_name() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string(info->test_suite_name()) + "." + info->name();
}

}  // namespace

bool in_own_process() {
    const char* test = std::getenv(OWN_PROCESS_VARIABLE);
    return test != nullptr && test == current_test_name();
}

void run_in_own_process() {
    const std::string test = current_test_name();
    ProcessOptions options;
    options.env[OWN_PROCESS_VARIABLE] = test;
    options.timeout = std::chrono::seconds(60);
    const ProcessResult run = run_process({"/proc/self/exe", "--gtest_filter=" + test}, options);
    const std::string output = run.out + run.err;
    ASSERT_FALSE(run.timed_out) << test << " did not end in its own process:\n" << output;
    ASSERT_EQ(run.exit_status, 0) << test << " in its own process:\n" << output;
    if (output.find("[  SKIPPED ] " + test) != std::string::npos) {
        GTEST_SKIP() << "skipped in its own process:\n" << output;
    }
    EXPECT_NE(output.find("[       OK ] " + test), std::string::npos)
        << test << " did not run in its own process:\n"
        << output;
}

}  // namespace vl::test
