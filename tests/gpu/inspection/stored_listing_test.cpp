// Whole listings of the mining pipeline as each of Debian 13's Mesa compilers printed them
// (tests/gpu/inspection/listings, taken with vl-isa-report --assembly --trixie): the parser
// must count exactly the instructions the driver's own statistic counted for the same
// pipeline, and find the nonce loop's straight path the report gives.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "gpu/inspection/isa_listing.h"

namespace vl::gpu {
namespace {

std::string read_listing(const std::string& name) {
    std::ifstream file(std::string(VL_STORED_LISTINGS) + "/" + name);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(StoredListing, TheParsersTotalIsTheDriversStatisticForEveryVendor) {
    struct Case {
        const char* file;
        IsaDialect dialect;
        std::size_t driver_statistic;  // what the driver reported beside the listing
        std::size_t per_nonce;         // per-lane instructions on the nonce loop's straight path
        std::size_t imad;
    };
    const Case cases[] = {
        // RADV navi31: the assembler's s_nop before the loops' heads ("(then repeated 4
        // times)" among them) are not in the statistic.
        {"radv-25.0-navi31-int16.s", IsaDialect::aco, 3790, 1227, 0},
        {"nvk-25.0-ga102-multiply-adds.s", IsaDialect::nak, 3811, 1469, 611},
        // ANV bmg: the statistic counts "math inv" and the bare nop after an endif, but no
        // "sync".
        {"anv-25.0-bmg-plain.s", IsaDialect::intel, 3097, 1243, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string text = read_listing(c.file);
        ASSERT_FALSE(text.empty()) << "cannot read " << VL_STORED_LISTINGS << "/" << c.file;
        const IsaListing listing = parse_isa_listing(text, c.dialect);
        EXPECT_EQ(driver_instruction_count(listing), c.driver_statistic);
        const auto loops = innermost_loops(listing);
        ASSERT_FALSE(loops.empty());
        const IsaLoopCounts counts = count_loop(listing, loops.front(), c.dialect);
        EXPECT_EQ(counts.path_valu, c.per_nonce);
        const auto imad = counts.path_kinds.find("imad");
        EXPECT_EQ(imad == counts.path_kinds.end() ? 0 : imad->second, c.imad);
    }
}

}  // namespace
}  // namespace vl::gpu
