// The listing, the banner's card line and the ready line carry their own text and nothing of
// ours, even on a card whose PCI address is known: the loopback build on one software card,
// given an address for it (VL_TEST_PCI_ADDRESSES, beside a sensor tree that has nothing). The
// address and the build of the kernel the card runs show on the status endpoint instead.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "api/http_client.h"
#include "bin/loopback_pool.h"
#include "support/run_process.h"
#include "support/software_cards.h"
#include "support/test_wallet.h"

namespace vl {
namespace {

using namespace std::chrono_literals;

const std::string ADDRESS = "0000:03:00.0";
const std::string SOFTWARE_FORM = "software form with 16-bit types";

// An event line without its "[+    0.4s] " time prefix.
std::string message_of(const std::string& line) {
    static const std::regex prefix(R"(^\[\+ *[0-9]+\.[0-9]s\] )");
    return std::regex_replace(line, prefix, "", std::regex_constants::format_first_only);
}

std::vector<std::string> messages_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(message_of(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

std::map<std::string, std::optional<std::string>> one_card_with_an_address(
    const test::SoftwareCards& card) {
    auto env = card.environment();
    env["VL_GPU_ALLOW_CPU"] = "1";
    env["VL_TEST_SENSOR_ROOT"] = "/nonexistent";  // no sensors; the address alone counts
    env["VL_TEST_PCI_ADDRESSES"] = ADDRESS;
    return env;
}

// /summary once the endpoint answers (it serves once the cards are up).
nlohmann::json summary_of(std::uint16_t port) {
    for (int i = 0; i < 50; ++i) {
        const auto reply = test::http_request(port, "GET", "/summary");
        if (reply && reply->status == 200) return nlohmann::json::parse(reply->body);
        std::this_thread::sleep_for(200ms);
    }
    return nullptr;
}

std::string metrics_of(std::uint16_t port) {
    const auto reply = test::http_request(port, "GET", "/metrics");
    return reply ? reply->body : "";
}

TEST(StartUpLines, ListingBannerAndReadyLineAreTheirTextAlone) {
    const test::SoftwareCards card(1);
    ASSERT_EQ(card.error(), "");
    test::ProcessOptions options;
    options.env = one_card_with_an_address(card);
    const auto listed = test::run_process({VL_MINER_LOOPBACK, "--list-gpus"}, options);
    EXPECT_EQ(listed.exit_status, 0);
    EXPECT_EQ(listed.err, "");
    const std::vector<std::string> listing = messages_of(listed.out);
    ASSERT_EQ(listing.size(), 3u) << listed.out;
    std::smatch name;
    ASSERT_TRUE(
        std::regex_match(listing[1], name,
                         std::regex(R"(  \[adapter0\] (llvmpipe \([^()]*\)) \(Vulkan\) type=Cpu)")))
        << listing[1];
    const std::string label = name[1].str() + " (Vulkan)";
    EXPECT_EQ(listing[0], "enumerating Vulkan adapters (1 found):");
    EXPECT_EQ(listing[2],
              "classification: discrete=0 integrated=0 cpu/software=1 "
              "(VL_GPU_ALLOW_CPU=true) -> would use 1 GPU(s)");

    const std::uint16_t port = test::free_loopback_port();
    test::ChildProcess miner(
        {VL_MINER_LOOPBACK, "--wallet", test::TEST_WALLET, "--api", std::to_string(port)},
        options.env);
    ASSERT_TRUE(miner.wait_for_line_containing("  dispatch: ", 60s)) << miner.error_text();
    std::vector<std::string> seen;
    for (const std::string& line : miner.lines()) seen.push_back(message_of(line));
    const std::vector<std::string> start = {listing[0], listing[1],
                                            "[gpu0] " + label + " ready (BLAKE3 self-check OK)"};
    ASSERT_GE(seen.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 3), start);
    EXPECT_EQ(seen[3], std::string(56, '='));
    EXPECT_EQ(seen[5], "  GPUs    : 1 card(s)");
    EXPECT_EQ(seen[6], "     [gpu0] " + label);

    // The address was taken, and it and the kernel's build are the endpoint's to tell.
    const nlohmann::json summary = summary_of(port);
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["cards"][0]["pci_address"], ADDRESS);
    EXPECT_EQ(summary["cards"][0]["kernel_form"], SOFTWARE_FORM);
    EXPECT_NE(metrics_of(port).find("vl_miner_card_info{card=\"0\",name=\"" + label +
                                    "\",pci_address=\"" + ADDRESS + "\",kernel_form=\"" +
                                    SOFTWARE_FORM + "\"} 1\n"),
              std::string::npos);
}

// The product reads no test variable: its card keeps the driver's (absent) address.
TEST(StartUpLines, OnlyTheLoopbackBuildTakesATestAddress) {
    const test::SoftwareCards card(1);
    ASSERT_EQ(card.error(), "");
    const auto env = one_card_with_an_address(card);
    for (const char* program : {VL_MINER_LOOPBACK, VL_MINER_BUILTIN}) {
        SCOPED_TRACE(program);
        const std::uint16_t port = test::free_loopback_port();
        test::ChildProcess miner(
            {program, "--wallet", test::TEST_WALLET, "--api", std::to_string(port)}, env);
        ASSERT_TRUE(miner.wait_for_line_containing(" ready (BLAKE3 self-check OK)", 60s));
        const nlohmann::json summary = summary_of(port);
        ASSERT_TRUE(summary.is_object());
        const bool loopback = std::string(program) == VL_MINER_LOOPBACK;
        EXPECT_EQ(summary["cards"][0]["pci_address"],
                  loopback ? nlohmann::json(ADDRESS) : nlohmann::json());
    }
}

}  // namespace
}  // namespace vl
