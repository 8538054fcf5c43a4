// The command-line fuzz target keeps a parser of its own, written from the option rules, to
// compare the program's with (tests/fuzz/command_line_fuzz.cpp). This test fails at once when
// an option of the program's table is missing from that reference parser or from the fuzz
// dictionary, instead of after minutes of fuzzing.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The reference parser and the comparison, from the fuzz target itself (its entry points are
// never called here).
#include "fuzz/command_line_fuzz.cpp"

namespace vl {
namespace {

std::string file_text(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every string literal of a source text that is an option name ("--name" or "-x") alone.
std::set<std::string> option_literals(const std::string& text) {
    static const std::regex LITERAL(R"re("(--?[a-z][a-z0-9-]*)")re");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), LITERAL);
         it != std::sregex_iterator(); ++it) {
        names.insert((*it)[1].str());
    }
    return names;
}

// The options of the program: the names its option table and its early exits compare with.
std::set<std::string> program_options() {
    return option_literals(file_text(VL_SOURCE_DIR "/src/bin/vl-gpu-miner/command_line.cpp"));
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
    if (!same_config(std::get<MinerConfig>(parsed), std::get<MinerConfig>(expected))) {
        return "the configs differ";
    }
    return {};
}

TEST(CommandLineReference, TheOptionTableIsReadAndEveryNameInItIsAnOption) {
    const std::set<std::string> options = program_options();
    // The table's options as the manual page lists them, the alias --batch, and the early exits.
    for (const char* name :
         {"--wallet", "--rig", "--host", "--port", "--threads", "--batch", "--iters", "--gpu-index",
          "--list-gpus", "--temp-limit", "--api", "--version", "--help", "-h"}) {
        EXPECT_TRUE(options.contains(name)) << name << " was not found in command_line.cpp";
    }
    for (const std::string& name : options) {
        const std::vector<std::string_view> args = {"vl-gpu-miner", name, "1"};
        const auto parsed = parse_command_line(args);
        const auto* exit = std::get_if<CommandLineExit>(&parsed);
        EXPECT_FALSE(is_unknown(parsed) && exit->argument == name)
            << name << " is a literal of command_line.cpp that the program does not know";
    }
}

TEST(CommandLineReference, TheReferenceParserKnowsEveryOptionAndAgreesOnIt) {
    // Values that each option takes or refuses: a number, a degree, a wallet, an address, none.
    const std::vector<std::string_view> values = {
        "4068", "80", "0123456789abcdef0123456789abcdef01234567", "127.0.0.1:4068", "x"};
    for (const std::string& name : program_options()) {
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

TEST(CommandLineReference, TheFuzzDictionaryHasEveryOption) {
    const std::string dictionary = file_text(VL_SOURCE_DIR "/tests/fuzz/command_line.dict");
    ASSERT_FALSE(dictionary.empty()) << "no tests/fuzz/command_line.dict";
    const std::set<std::string> entries = option_literals(dictionary);
    for (const std::string& name : program_options()) {
        EXPECT_TRUE(entries.contains(name))
            << name << " is missing from tests/fuzz/command_line.dict";
    }
}

}  // namespace
}  // namespace vl
