// Adapter listing, selection and card bring-up through the real program, on whatever Vulkan
// adapters this machine has (lavapipe in CI). Expectations come from the same enumeration
// made in this process.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gpu/adapter_selection.h"
#include "gpu/adapters.h"
#include "support/child_process.h"
#include "support/run_process.h"
#include "support/software_cards.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

const std::string& WALLET = test::TEST_WALLET;

// An event line without its "[+    0.4s] " time prefix.
std::string message_of(std::string line) {
    const std::size_t prefix_end = line.find("s] ");
    if (line.rfind("[+", 0) == 0 && prefix_end != std::string::npos) line.erase(0, prefix_end + 3);
    return line;
}

std::vector<std::string> messages(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const auto& line : lines) out.push_back(message_of(line));
    return out;
}

std::vector<std::string> messages(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find('\n', start);
        if (end == std::string::npos) end = out.size();
        lines.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    return messages(lines);
}

struct Machine {
    std::vector<AdapterDescription> descriptions;
    AdapterClassLists classes;
};

Machine this_machine() {
    const AdapterInventory inventory = enumerate_adapters();
    return Machine{inventory.descriptions, classify(inventory.descriptions)};
}

std::vector<std::string> expected_listing(const Machine& machine) {
    std::vector<std::string> lines = {"enumerating Vulkan adapters (" +
                                      std::to_string(machine.descriptions.size()) + " found):"};
    for (std::size_t i = 0; i < machine.descriptions.size(); ++i) {
        lines.push_back(adapter_listing_line(i, machine.descriptions[i]));
    }
    return lines;
}

test::ProcessResult run_miner(std::vector<std::string> args, std::optional<std::string> allow) {
    args.insert(args.begin(), VL_MINER_LOOPBACK);
    test::ProcessOptions options;
    options.env["VL_GPU_ALLOW_CPU"] = std::move(allow);
    options.timeout = std::chrono::seconds(60);
    return test::run_process(args, options);
}

TEST(ListGpus, ListsClassifiesAndExits) {
    const Machine machine = this_machine();
    struct Case {
        const char* what;
        std::optional<std::string> allow;
        bool allowed;
    };
    const Case cases[] = {
        {"variable unset", std::nullopt, false},
        {"variable set", "1", true},
        {"variable empty", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither a wallet nor the pool lock matters when listing.
        const auto result = run_miner({"--list-gpus", "--port", "1"}, c.allow);
        EXPECT_FALSE(result.timed_out);
        EXPECT_EQ(result.exit_status, 0);
        EXPECT_EQ(result.err, "");
        std::vector<std::string> expected = expected_listing(machine);
        expected.push_back(classification_line(machine.classes, c.allowed));
        EXPECT_EQ(messages(result.out), expected);
    }
}

// A machine whose Vulkan loader finds no driver at all (the loader is given a driver list that
// names no file): both paths say so, and the listing path still ends normally. Loaders differ in
// the error they give for it (VK_ERROR_INCOMPATIBLE_DRIVER, VK_ERROR_INITIALIZATION_FAILED).
TEST(ListGpus, WithoutAnyVulkanDriverSaysWhichPackagesGiveOne) {
    test::ProcessOptions options;
    options.env["VK_ICD_FILENAMES"] = "/nonexistent/vulkan_icd.json";
    options.env["VK_DRIVER_FILES"] = "/nonexistent/vulkan_icd.json";
    options.env["VL_GPU_ALLOW_CPU"] = "1";
    options.timeout = std::chrono::seconds(60);
    const std::string advice = no_vulkan_line("").substr(no_vulkan_line("").find("): "));
    const auto says_no_driver = [&](const std::string& line) {
        return line.starts_with("no Vulkan driver found (vkCreateInstance: VK_ERROR_") &&
               line.ends_with(advice);
    };

    // Standard output is the listing alone; the advice goes to standard error.
    const auto listed = test::run_process({VL_MINER_BUILTIN, "--list-gpus"}, options);
    EXPECT_EQ(listed.exit_status, 0);
    EXPECT_EQ(messages(listed.out),
              (std::vector<std::string>{"enumerating Vulkan adapters (0 found):",
                                        classification_line(AdapterClassLists{}, true)}))
        << listed.out;
    const std::vector<std::string> advised = messages(listed.err);
    ASSERT_EQ(advised.size(), 1u) << listed.err;
    EXPECT_TRUE(says_no_driver(advised[0])) << advised[0];

    const auto mining = test::run_process({VL_MINER_BUILTIN, "--wallet", WALLET}, options);
    EXPECT_EQ(mining.exit_status, 1);
    EXPECT_EQ(messages(mining.out),
              std::vector<std::string>{"enumerating Vulkan adapters (0 found):"})
        << mining.out;
    const std::vector<std::string> errors = messages(mining.err);
    ASSERT_EQ(errors.size(), 2u) << mining.err;
    EXPECT_TRUE(says_no_driver(errors[0])) << errors[0];
    EXPECT_TRUE(errors[1].starts_with("FATAL: no usable discrete GPU found")) << mining.err;
}

TEST(ListGpus, LavapipeIsListedAsACpuAdapter) {
    const Machine machine = this_machine();
    if (machine.classes.cpu_software.empty()) GTEST_SKIP() << "no software adapter here";
    const auto result = run_miner({"--list-gpus"}, "1");
    EXPECT_EQ(result.exit_status, 0);
    const std::size_t index = machine.classes.cpu_software.front();
    const std::string line = "  [adapter" + std::to_string(index) + "] " +
                             machine.descriptions[index].adapter_name + " (Vulkan) type=Cpu";
    EXPECT_NE(result.out.find(line + "\n"), std::string::npos) << result.out;
}

TEST(MiningStartUp, SelectionFailuresAreFatal) {
    const Machine machine = this_machine();
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::optional<std::string> allow;
    };
    const Case cases[] = {
        {"index beyond the GPUs", {"--gpu-index", "99999"}, "1"},
        {"index with the variable unset", {"--gpu-index", "99999"}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {"--wallet", WALLET};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto result = run_miner(args, c.allow);
        const std::size_t base = machine.classes.discrete.empty()
                                     ? machine.classes.integrated.size()
                                     : machine.classes.discrete.size();
        EXPECT_EQ(result.exit_status, 1);
        EXPECT_EQ(result.err, "FATAL: --gpu-index 99999 out of range (" + std::to_string(base) +
                                  " discrete GPU(s) detected)\n");
        EXPECT_EQ(messages(result.out), expected_listing(machine));
    }
}

TEST(MiningStartUp, NoUsableAdapterIsFatal) {
    const Machine machine = this_machine();
    if (!machine.classes.discrete.empty() || !machine.classes.integrated.empty()) {
        GTEST_SKIP() << "this machine has a GPU";
    }
    const auto result = run_miner({"--wallet", WALLET}, std::nullopt);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err,
              "FATAL: no usable discrete GPU found (set VL_GPU_ALLOW_CPU=1 to allow software "
              "adapters for testing)\n");
    EXPECT_EQ(messages(result.out), expected_listing(machine));
}

TEST(MiningStartUp, SoftwareCardIsBroughtUp) {
    const Machine machine = this_machine();
    if (machine.classes.cpu_software.empty()) GTEST_SKIP() << "no software adapter here";
    const std::size_t index = machine.classes.cpu_software.back();
    const std::string suffix =
        "] " + card_label(machine.descriptions[index]) + " ready (BLAKE3 self-check OK)";
    const auto is_ready = [&](const std::string& line) {
        const std::string message = message_of(line);
        return message.rfind("[gpu", 0) == 0 && message.size() > suffix.size() &&
               message.compare(message.size() - suffix.size(), suffix.size(), suffix) == 0;
    };

    // Once its cards are up the miner goes on to mine; the test stops it there.
    test::ChildProcess miner({VL_MINER_LOOPBACK, "--wallet", WALLET}, {{"VL_GPU_ALLOW_CPU", "1"}});
    const auto ready = miner.wait_for_line(is_ready, std::chrono::seconds(60));
    ASSERT_TRUE(ready.has_value()) << miner.error_text();
    const std::vector<std::string> seen = messages(miner.lines());
    const std::vector<std::string> listing = expected_listing(machine);
    ASSERT_GE(seen.size(), listing.size());
    EXPECT_TRUE(std::equal(listing.begin(), listing.end(), seen.begin()));
    if (machine.classes.discrete.empty() && machine.classes.integrated.empty() &&
        machine.classes.cpu_software.size() == 1) {
        // The only candidate becomes card 0.
        EXPECT_EQ(message_of(*ready), "[gpu0" + suffix);
    }
    EXPECT_EQ(miner.error_text().find("FATAL"), std::string::npos) << miner.error_text();
}

TEST(MiningStartUp, OnlyTheLoopbackBuildTakesATestFault) {
    const Machine machine = this_machine();
    if (machine.classes.cpu_software.empty()) GTEST_SKIP() << "no software adapter here";
    // Card 0 loses its device at the self-check, in the build that reads the variable.
    const std::map<std::string, std::optional<std::string>> env = {
        {"VL_GPU_ALLOW_CPU", "1"}, {"VL_TEST_FAIL_CARD", "0:0:lost"}};
    const auto first_card_line = [](const std::string& line) {
        const std::string message = message_of(line);
        return message.rfind("[skip] ", 0) == 0 || message.rfind("[gpu0] ", 0) == 0;
    };

    test::ChildProcess loopback({VL_MINER_LOOPBACK, "--wallet", WALLET}, env);
    const auto skipped = loopback.wait_for_line(first_card_line, std::chrono::seconds(60));
    ASSERT_TRUE(skipped.has_value()) << loopback.error_text();
    EXPECT_NE(skipped->find(" self-check FAILED: vkWaitForFences: VK_ERROR_DEVICE_LOST "
                            "(continuing without it)"),
              std::string::npos)
        << *skipped;

    test::ChildProcess production({VL_MINER_BUILTIN, "--wallet", WALLET}, env);
    const auto ready = production.wait_for_line(first_card_line, std::chrono::seconds(60));
    ASSERT_TRUE(ready.has_value()) << production.error_text();
    EXPECT_NE(ready->find(" ready (BLAKE3 self-check OK)"), std::string::npos) << *ready;
    EXPECT_EQ(production.error_text().find("VL_TEST_FAIL_CARD"), std::string::npos);
}

TEST(MiningStartUp, TheOnlyCardHangingAtItsSelfCheckIsFatalAfterItsDeadline) {
    test::SoftwareCards card(1);
    ASSERT_EQ(card.error(), "");
    test::ProcessOptions options;
    options.env = card.environment();
    options.env["VL_GPU_ALLOW_CPU"] = "1";
    options.env["VL_TEST_FAIL_CARD"] = "0:0:hang";
    options.timeout = std::chrono::seconds(90);
    const auto result = test::run_process({VL_MINER_LOOPBACK, "--wallet", WALLET}, options);
    // The card is given up after the self-check's deadline and the process ends normally, its
    // device left in place.
    EXPECT_FALSE(result.timed_out);
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "FATAL: every selected GPU failed to initialize\n");
    const std::vector<std::string> seen = messages(result.out);
    ASSERT_EQ(seen.size(), 3u) << result.out;
    EXPECT_EQ(seen[2].rfind("[skip] ", 0), 0u) << seen[2];
    EXPECT_NE(seen[2].find(" self-check FAILED: the card did not complete its work within 10.0 s "
                           "(continuing without it)"),
              std::string::npos)
        << seen[2];
}

}  // namespace
}  // namespace vl
