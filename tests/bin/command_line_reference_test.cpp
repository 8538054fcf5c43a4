// The option table (OPTIONS, src/bin/vl-gpu-miner/options.h) against what is written from it
// by hand: the command-line fuzz target's reference parser (tests/fuzz/command_line_fuzz.cpp),
// which walks the table by the rules of each kind of option, and the manual page, whose
// OPTIONS section has a heading for each row and whose synopsis names each option. This test
// fails at once where they part, instead of after minutes of fuzzing or in a user's hands.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The reference parser, from the fuzz target itself (its entry points are never called here).
#include "fuzz/command_line_fuzz.cpp"

namespace vl {
namespace {

std::string file_text(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The lines of the manual page's section `name` (".SH NAME" up to the next ".SH").
std::vector<std::string> manual_section(const std::string& name) {
    std::istringstream page(file_text(VL_SOURCE_DIR "/packaging/vl-gpu-miner.1.in"));
    std::vector<std::string> lines;
    bool inside = false;
    for (std::string line; std::getline(page, line);) {
        if (line.rfind(".SH ", 0) == 0)
            inside = line == ".SH " + name;
        else if (inside)
            lines.push_back(line);
    }
    return lines;
}

// How the manual page writes a name: every '-' as "\-".
std::string roff(std::string_view name) {
    std::string out;
    for (const char c : name) out += c == '-' ? std::string("\\-") : std::string(1, c);
    return out;
}

bool is_unknown(const std::variant<MinerConfig, CommandLineExit>& parsed) {
    const auto* exit = std::get_if<CommandLineExit>(&parsed);
    return exit != nullptr && exit->kind == CommandLineExit::Kind::unknown_arg;
}

// The outcome of the program's parser and of the reference one agree, as the fuzz target
// demands; a text saying how they differ otherwise.
std::string difference(const std::vector<std::string_view>& args) {
    const auto parsed = parse_command_line(args);
    const auto expected = reference_parse(args);
    if (parsed.index() != expected.index()) {
        return is_unknown(expected) ? "the reference parser does not know it"
                                    : "one parser ends with an exit, the other with a config";
    }
    if (const auto* exit = std::get_if<CommandLineExit>(&parsed)) {
        const auto& want = std::get<CommandLineExit>(expected);
        if (exit->kind != want.kind || exit->argument != want.argument) {
            return "the exits differ: \"" + exit->argument + "\" against \"" + want.argument + "\"";
        }
        return {};
    }
    if (std::get<MinerConfig>(parsed) != std::get<MinerConfig>(expected)) {
        return "the configs differ";
    }
    return {};
}

TEST(CommandLineReference, EveryNameIsARowOfItsOwn) {
    std::set<std::string_view> names;
    for (const OptionRow& row : OPTIONS) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name << " has two rows";
        EXPECT_TRUE(std::regex_match(std::string(row.name), std::regex("--[a-z][a-z0-9-]*|-[a-z]")))
            << row.name;
    }
    // Every option the usage text names is one; the text itself stays as it is.
    static const std::regex OPTION(R"re((?:^|[ [])(--?[a-z][a-z0-9-]*))re");
    const std::string usage(USAGE_TEXT);
    std::size_t named = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), OPTION);
         it != std::sregex_iterator(); ++it, ++named) {
        EXPECT_TRUE(names.contains((*it)[1].str())) << (*it)[1] << " of the usage text has no row";
    }
    EXPECT_EQ(named, 13u);  // the seven lines name an option thirteen times
}

TEST(CommandLineReference, TheReferenceParserKnowsEveryOptionAndAgreesOnIt) {
    // Values that each option takes or refuses: a number, a degree, a wallet, an address, none,
    // and numbers with a sign, out of every range and beyond 32 bits.
    const std::vector<std::string_view> values = {"4068",
                                                  "80",
                                                  "0123456789abcdef0123456789abcdef01234567",
                                                  "127.0.0.1:4068",
                                                  "x",  //
                                                  "+5",
                                                  "0",
                                                  "99999999999",
                                                  "-5",
                                                  ""};
    for (const OptionRow& row : OPTIONS) {
        const std::string_view name = row.name;
        for (const std::string_view value : values) {
            const std::vector<std::string_view> args = {"vl-gpu-miner", name, value};
            EXPECT_EQ(difference(args), "") << name << " " << value;
        }
        const std::vector<std::string_view> last = {"vl-gpu-miner", name};
        EXPECT_EQ(difference(last), "") << name << " as the last argument";
        const std::vector<std::string_view> flag_then = {"vl-gpu-miner", name, "--list-gpus"};
        EXPECT_EQ(difference(flag_then), "") << name << " --list-gpus";
    }
}

// Each row's heading stands in the manual's OPTIONS section after .TP or .TQ, each heading there
// is a row's, and the synopsis names every option but the early exits' short spelling.
TEST(CommandLineReference, TheManualPageHasEveryOptionOfTheTable) {
    const std::vector<std::string> options = manual_section("OPTIONS");
    ASSERT_FALSE(options.empty()) << "no OPTIONS section in packaging/vl-gpu-miner.1.in";
    std::set<std::string> headings;
    for (std::size_t i = 1; i < options.size(); ++i) {
        if (options[i - 1] == ".TP" || options[i - 1] == ".TQ") headings.insert(options[i]);
    }
    std::set<std::string> rows;
    for (const OptionRow& row : OPTIONS) {
        rows.insert(std::string(row.manual));
        EXPECT_TRUE(headings.contains(std::string(row.manual)))
            << row.name << ": no heading " << row.manual << " in the manual's OPTIONS";
    }
    for (const std::string& heading : headings) {
        EXPECT_TRUE(rows.contains(heading)) << heading << " of the manual is no option's row";
    }
    std::string synopsis;
    for (const std::string& line : manual_section("SYNOPSIS")) synopsis += line + "\n";
    for (const OptionRow& row : OPTIONS) {
        if (row.name == "-h") continue;  // the synopsis writes --help
        EXPECT_NE(synopsis.find(roff(row.name)), std::string::npos)
            << row.name << " is missing from the manual's SYNOPSIS";
    }
}

}  // namespace
}  // namespace vl
