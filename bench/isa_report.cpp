// vl-isa-report: what AMD's compiler makes of the kernel on each GPU family, without the GPU.
// Mesa's RADV driver offers a device without hardware when RADV_FORCE_FAMILY names a family;
// on it a pipeline can be built (nothing can run) and VK_KHR_pipeline_executable_properties
// returns the compiler's statistics and disassembly. The report builds the miner's mining
// pipeline there for each family and prints one table: instructions, the nonce loop's vector
// (VALU) instructions, registers, spills, waves per SIMD and the ratio to the arithmetic
// floor; then a second table of modelled rates for two cards per family.
//
//   vl-isa-report [--spirv FILE] [--families a,b,...] [--assembly DIR] [--icd MANIFEST]
//
// --spirv inspects another build of the kernel (for example an earlier one) instead of the
// built one; --assembly writes each family's disassembly to DIR/<family>.s.
//
// Every family is inspected by a child process of its own (the driver reads RADV_FORCE_FAMILY
// from the environment, and a crash must not end the report); the loader is restricted to the
// RADV manifest. A family that fails gets a row saying why.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "card_model.h"
#include "gpu/isa_listing.h"
#include "gpu/pipeline_inspection.h"
#include "lib/gpu_miner.h"
#include "spirv_file.h"
#include "text_format.h"

namespace {

using vl::bench::fixed;
using vl::bench::with_commas;

constexpr const char* DEFAULT_ICD = "/usr/share/vulkan/icd.d/radeon_icd.x86_64.json";
constexpr const char* ROW_MARK = "vl-isa-row";
constexpr auto CHILD_DEADLINE = std::chrono::minutes(5);

// The arithmetic floor of one nonce in VALU instructions: 106 quarter-rounds (two compressions
// of 7 rounds x 8, less the 6 of the first round that neither nonce word reaches) of 12
// instructions each (4 additions, two of them of three inputs, 4 XORs, 4 rotations of one
// instruction), the 16 XORs of the two compressions' outputs, and a test of word 0 (a mask and
// a compare).
constexpr double FLOOR_VALU_PER_NONCE = 106 * 12 + 16 + 2;

struct Options {
    std::string spirv_file;
    std::vector<std::string> families;
    std::string assembly_dir;
    std::string icd = DEFAULT_ICD;
    std::string child_family;  // set in the child processes
};

int usage() {
    std::fprintf(stderr,
                 "usage: vl-isa-report [--spirv FILE] [--families a,b,...] [--assembly DIR] "
                 "[--icd MANIFEST]\n");
    return 2;
}

// ---- child: one family ----

int inspect_family(const Options& options) {
    std::vector<std::uint32_t> words;
    vl::gpu::KernelSetup setup = vl::GpuMiner::kernel_setup(/*gpu_form=*/true,
                                                            /*int16_module=*/true);
    if (!options.spirv_file.empty()) {
        auto read = vl::bench::read_spirv(options.spirv_file);
        if (!read) {
            std::printf("%s\terror=cannot read %s\n", ROW_MARK, options.spirv_file.c_str());
            return 1;
        }
        words = std::move(*read);
        setup.spirv = words;
        setup.spirv_int16 = words;
    }
    const auto inspection = vl::gpu::inspect_kernel_pipeline(setup, vl::GpuMiner::MINING_PIPELINE);
    if (!inspection) {
        std::printf("%s\terror=%s\n", ROW_MARK, inspection.error().message.c_str());
        return 1;
    }
    if (inspection.value().executables.empty()) {
        std::printf("%s\terror=the driver reports no executable\n", ROW_MARK);
        return 1;
    }
    const vl::gpu::PipelineExecutable& executable = inspection.value().executables.front();
    const auto assembly = executable.representation("Assembly");
    if (!assembly) {
        std::printf("%s\terror=the driver returns no disassembly\n", ROW_MARK);
        return 1;
    }
    if (!options.assembly_dir.empty()) {
        std::ofstream(options.assembly_dir + "/" + options.child_family + ".s") << *assembly;
    }
    const vl::gpu::IsaListing listing = vl::gpu::parse_isa_listing(*assembly);
    const auto loops = vl::gpu::innermost_loops(listing);

    std::printf("%s\tdevice=%s\tmodule=%s\tinstructions=%zu\tloops=%zu", ROW_MARK,
                inspection.value().device_name.c_str(),
                !options.spirv_file.empty()       ? "the file"
                : inspection.value().int16_module ? "16-bit types"
                                                  : "plain",
                listing.instructions.size(), loops.size());
    if (!loops.empty()) {
        const vl::gpu::IsaLoopCounts counts = vl::gpu::count_loop(listing, loops.front());
        std::printf("\tloop_valu=%zu\tnonce_valu=%zu", counts.valu, counts.path_valu);
    }
    for (const auto& [key, statistic] :
         std::map<std::string, std::string>{{"vgprs", "VGPRs"},
                                            {"sgprs", "SGPRs"},
                                            {"spilled_vgprs", "Spilled VGPRs"},
                                            {"spilled_sgprs", "Spilled SGPRs"},
                                            {"waves", "Subgroups per SIMD"}}) {
        if (auto value = executable.statistic(statistic)) {
            std::printf("\t%s=%.0f", key.c_str(), *value);
        }
    }
    std::printf("\n");
    return 0;
}

// ---- parent: one child per family ----

using Row = std::map<std::string, std::string>;

// Runs this program for one family and returns its row, or a row with "error" set.
Row run_family(const Options& options, const std::string& family) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return Row{{"error", "pipe failed"}};
    const pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return Row{{"error", "fork failed"}};
    }
    if (child == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        dup2(pipe_ends[1], STDERR_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        setenv("RADV_FORCE_FAMILY", family.c_str(), 1);
        setenv("VK_ICD_FILENAMES", options.icd.c_str(), 1);
        setenv("VK_DRIVER_FILES", options.icd.c_str(), 1);
        std::vector<std::string> args = {"vl-isa-report", "--child-family", family};
        if (!options.spirv_file.empty()) args.insert(args.end(), {"--spirv", options.spirv_file});
        if (!options.assembly_dir.empty()) {
            args.insert(args.end(), {"--assembly", options.assembly_dir});
        }
        std::vector<char*> argv;
        for (auto& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    close(pipe_ends[1]);

    // The child's whole output (the driver may print warnings), up to the deadline.
    std::string output;
    const auto deadline = std::chrono::steady_clock::now() + CHILD_DEADLINE;
    bool timed_out = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timed_out = true;
            kill(child, SIGKILL);
            break;
        }
        pollfd readable{pipe_ends[0], POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(left.count())) < 0) continue;
        char buffer[4096];
        const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
        if (got <= 0) break;
        output.append(buffer, static_cast<std::size_t>(got));
    }
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);

    Row row;
    std::string last_other_line;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(ROW_MARK)) {
            if (!line.empty()) last_other_line = line;
            continue;
        }
        std::istringstream fields(line.substr(std::strlen(ROW_MARK)));
        for (std::string field; std::getline(fields, field, '\t');) {
            const auto equals = field.find('=');
            if (equals != std::string::npos)
                row[field.substr(0, equals)] = field.substr(equals + 1);
        }
    }
    if (timed_out) {
        row["error"] = "no answer within " +
                       std::to_string(std::chrono::minutes(CHILD_DEADLINE).count()) + " minutes";
    } else if (WIFSIGNALED(status)) {
        row["error"] = std::string("the driver crashed (") + strsignal(WTERMSIG(status)) + ")";
    } else if (row.empty()) {
        row["error"] = last_other_line.empty() ? "no device" : last_other_line;
    }
    return row;
}

std::string cell(const Row& row, const std::string& key) {
    const auto found = row.find(key);
    if (found == row.end()) return "?";
    const std::string& value = found->second;
    const bool number =
        !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
    return number ? with_commas(std::stoull(value)) : value;
}

std::optional<double> number(const Row& row, const std::string& key) {
    const auto found = row.find(key);
    if (found == row.end() || found->second.empty()) return std::nullopt;
    return std::strtod(found->second.c_str(), nullptr);
}

const vl::bench::Family* family_data(const std::string& name) {
    for (const auto& family : vl::bench::FAMILIES) {
        if (family.name == name) return &family;
    }
    return nullptr;
}

int report(const Options& options) {
    std::vector<std::pair<std::string, Row>> rows;
    for (const std::string& family : options.families) {
        std::fprintf(stderr, "vl-isa-report: %s\n", family.c_str());
        rows.emplace_back(family, run_family(options, family));
    }

    std::printf(
        "Kernel: %s, mining pipeline (self-check constant false, GPU form), as RADV's "
        "null device of each family builds it\n",
        options.spirv_file.empty() ? "this build's" : options.spirv_file.c_str());
    std::printf(
        "Nonce loop: the first innermost loop of the disassembly (from the target of its "
        "backward branch to that branch); VALU: every v_ instruction; per nonce: those on "
        "the loop's straight path, where the branches that skip rare work are taken; "
        "floor: %s VALU per nonce\n\n",
        with_commas(static_cast<std::uint64_t>(FLOOR_VALU_PER_NONCE)).c_str());
    std::printf(
        "| family | device | module | instructions | loop VALU | VALU per nonce | VGPRs | "
        "SGPRs | spilled VGPRs / SGPRs | waves per SIMD | per nonce / floor |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [family, row] : rows) {
        if (row.contains("error")) {
            std::printf("| %s | %s | | | | | | | | | |\n", family.c_str(),
                        ("not available: " + row.at("error")).c_str());
            continue;
        }
        const auto per_nonce = number(row, "nonce_valu");
        std::printf("| %s | %s | %s | %s | %s | %s | %s | %s | %s / %s | %s | %s |\n",
                    family.c_str(), cell(row, "device").c_str(), cell(row, "module").c_str(),
                    cell(row, "instructions").c_str(), cell(row, "loop_valu").c_str(),
                    cell(row, "nonce_valu").c_str(), cell(row, "vgprs").c_str(),
                    cell(row, "sgprs").c_str(), cell(row, "spilled_vgprs").c_str(),
                    cell(row, "spilled_sgprs").c_str(), cell(row, "waves").c_str(),
                    per_nonce ? fixed(*per_nonce / FLOOR_VALU_PER_NONCE, 2).c_str() : "?");
    }

    std::printf(
        "\nModelled rates, a model and not a measurement: compute units x %.0f lanes x "
        "boost clock / VALU per nonce (no scalar, memory or scheduling cost; the vendor's "
        "boost clock)\n\n",
        vl::bench::LANES_PER_COMPUTE_UNIT);
    std::printf("| family | card | CUs | boost | model | card | CUs | boost | model |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const auto& [family, row] : rows) {
        const vl::bench::Family* data = family_data(family);
        const auto per_nonce = number(row, "nonce_valu");
        if (data == nullptr) continue;
        std::printf("| %s (%s)", family.c_str(), std::string(data->architecture).c_str());
        for (const vl::bench::Card& card : data->cards) {
            const std::string model =
                per_nonce && *per_nonce > 0
                    ? fixed(vl::bench::modelled_rate(card, *per_nonce) / 1e9, 2) + " GH/s"
                    : "no figure";
            std::printf(" | %s | %u | %u MHz | %s", std::string(card.name).c_str(),
                        card.compute_units, card.boost_mhz, model.c_str());
        }
        std::printf(" |\n");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--spirv" && has_value) {
            options.spirv_file = argv[++i];
        } else if (arg == "--assembly" && has_value) {
            options.assembly_dir = argv[++i];
        } else if (arg == "--icd" && has_value) {
            options.icd = argv[++i];
        } else if (arg == "--child-family" && has_value) {
            options.child_family = argv[++i];
        } else if (arg == "--families" && has_value) {
            std::istringstream list(argv[++i]);
            for (std::string family; std::getline(list, family, ',');) {
                if (!family.empty()) options.families.push_back(family);
            }
        } else {
            return usage();
        }
    }
    if (!options.child_family.empty()) return inspect_family(options);
    if (options.families.empty()) {
        for (const auto& family : vl::bench::FAMILIES) {
            options.families.emplace_back(family.name);
        }
    }
    return report(options);
}
