// vl-isa-report: what AMD's compiler makes of the kernel on each GPU family, without the GPU
// (and, with --trixie, NVIDIA's and Intel's compilers on their chips).
// Mesa's RADV driver offers a device without hardware when RADV_FORCE_FAMILY names a family;
// on it a pipeline can be built (nothing can run) and VK_KHR_pipeline_executable_properties
// returns the compiler's statistics and disassembly. The report builds the miner's mining
// pipeline there for each family and prints one table: instructions, the nonce loop's vector
// (VALU) instructions, registers, spills, waves per SIMD and the ratio to the arithmetic
// floor; then a second table of modelled rates for two cards per family.
//
//   vl-isa-report [--spirv FILE] [--families a,b,...] [--assembly DIR] [--icd MANIFEST]
//                 [--trixie] [--trixie-root DIR]
//
// --spirv inspects another build of the kernel (for example an earlier one) instead of the
// built one; --assembly writes each family's disassembly to DIR/<family>.s (DIR/trixie/ for
// the second compiler).
//
// --trixie adds a second compiler: Debian 13's Mesa, in a root folder made on first use by
// mmdebstrap (about 350 MB; --trixie-root or VL_ISA_TRIXIE_ROOT names the folder, by default
// ~/.cache/vl-gpu-miner/trixie-root), the child processes run inside it by chroot, so as root.
// The same Mesa brings NVIDIA's and Intel's compilers, which --trixie asks too, each on a no-op
// DRM shim that answers the driver as a card of the chip it names would: NVK (compiler NAK) on
// the nouveau shim of Debian's package mesa-drm-shim (NOUVEAU_CHIPSET), ANV on Mesa's Intel
// shim (INTEL_STUB_GPU_PLATFORM), which Debian does not package: the report builds it once
// from Debian 13's Mesa source package in a throw-away root and keeps it beside the root, in
// ~/.cache/vl-gpu-miner/intel-drm-shim.
//
// Every family is inspected by a child process of its own (the driver reads RADV_FORCE_FAMILY
// from the environment, and a crash must not end the report); the loader is restricted to the
// RADV manifest. A family that fails gets a row saying why.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "card_model.h"
#include "gpu/inspection/driver_root.h"
#include "gpu/inspection/isa_listing.h"
#include "gpu/inspection/pipeline_inspection.h"
#include "lib/gpu_miner.h"
#include "spirv_file.h"
#include "text_format.h"

namespace {

namespace fs = std::filesystem;
using vl::bench::fixed;
using vl::bench::with_commas;

constexpr const char* ROW_MARK = "vl-isa-row";
constexpr auto CHILD_DEADLINE = std::chrono::minutes(5);

// What the report puts into a driver root for its children, and where.
constexpr const char* ROOT_TOOL_FOLDER = "/opt/vl-isa-report";
constexpr const char* ROOT_PROGRAM = "/opt/vl-isa-report/vl-isa-report";
constexpr const char* ROOT_SPIRV = "/opt/vl-isa-report/kernel.spv";
constexpr const char* ROOT_ASSEMBLY = "/opt/vl-isa-report/assembly";
constexpr const char* ROOT_INTEL_SHIM = "/opt/vl-isa-report/libintel_noop_drm_shim.so";

// The arithmetic floor of one nonce in VALU instructions: 106 quarter-rounds (two compressions
// of 7 rounds x 8, less the 6 of the first round that neither nonce word reaches) of 12
// instructions each (4 additions, two of them of three inputs, 4 XORs, 4 rotations of one
// instruction), the 16 XORs of the two compressions' outputs, and a test of word 0 (a mask and
// a compare).
constexpr double FLOOR_VALU_PER_NONCE = 106 * 12 + 16 + 2;

enum class Vendor { amd, nvidia, intel };

// A Mesa driver whose compiler the report asks: this machine's RADV, or one in a root folder.
struct Compiler {
    std::optional<fs::path> root;  // none: this machine's
    std::string icd;               // the driver's manifest, as a path inside the root
    std::string assembly_subfolder;
    Vendor vendor = Vendor::amd;
    std::string preload;  // the no-op DRM shim that stands in for the card, inside the root
    // The module its children build: by_driver, or one forced where the shim's device cannot
    // say which the card would run.
    vl::gpu::KernelModule module = vl::gpu::KernelModule::by_driver;
};

// The modules by the names of --child-module.
constexpr std::pair<vl::gpu::KernelModule, const char*> MODULE_FLAGS[] = {
    {vl::gpu::KernelModule::plain, "plain"},
    {vl::gpu::KernelModule::int16, "int16"},
    {vl::gpu::KernelModule::wide_rotations, "wide-rotations"},
    {vl::gpu::KernelModule::multiply_adds, "multiply-adds"},
};

const char* vendor_flag(Vendor vendor) {
    switch (vendor) {
        case Vendor::amd:
            return "amd";
        case Vendor::nvidia:
            return "nvidia";
        case Vendor::intel:
            return "intel";
    }
    return "amd";
}

// The variable that names the device for each vendor's driver.
const char* device_variable(Vendor vendor) {
    switch (vendor) {
        case Vendor::amd:
            return "RADV_FORCE_FAMILY";
        case Vendor::nvidia:
            return "NOUVEAU_CHIPSET";
        case Vendor::intel:
            return "INTEL_STUB_GPU_PLATFORM";
    }
    return "RADV_FORCE_FAMILY";
}

struct Options {
    std::string spirv_file;
    std::vector<std::string> families;
    std::string assembly_dir;
    std::string icd;
    bool trixie = false;
    std::string trixie_root;
    std::uint32_t subgroup_size = 0;  // --subgroup-size: required of AMD's pipelines
    std::string child_family;         // set in the child processes
    Vendor child_vendor = Vendor::amd;
    vl::gpu::KernelModule child_module = vl::gpu::KernelModule::by_driver;
};

int usage() {
    std::fprintf(stderr,
                 "usage: vl-isa-report [--spirv FILE] [--families a,b,...] [--assembly DIR] "
                 "[--icd MANIFEST] [--trixie] [--trixie-root DIR] [--subgroup-size 32]\n");
    return 2;
}

// ---- child: one family ----

// The kernel setup the child inspects: the miner's, or --spirv's file as every module, with
// the module the parent asks for (the no-op shims give no chip's PCI device ID to choose by).
vl::gpu::KernelSetup child_setup(const Options& options, std::vector<std::uint32_t>& words) {
    vl::gpu::KernelSetup setup = vl::GpuMiner::kernel_setup(/*gpu_form=*/true);
    setup.module = options.child_module;
    if (options.spirv_file.empty()) return setup;
    auto read = vl::bench::read_spirv(options.spirv_file);
    if (!read) return vl::gpu::KernelSetup{};
    words = std::move(*read);
    setup.spirv = words;
    setup.spirv_int16 = words;
    setup.spirv_wide_rotations = words;
    setup.spirv_multiply_adds = words;
    return setup;
}

vl::gpu::IsaDialect dialect_of(Vendor vendor) {
    return vendor == Vendor::nvidia  ? vl::gpu::IsaDialect::nak
           : vendor == Vendor::intel ? vl::gpu::IsaDialect::intel
                                     : vl::gpu::IsaDialect::aco;
}

// The fields of the nonce loop: its per-lane instructions, on its straight path and by kind.
void print_loop_fields(const vl::gpu::IsaListing& listing, vl::gpu::IsaDialect dialect) {
    const auto loops = vl::gpu::innermost_loops(listing);
    std::printf("\tinstructions=%zu\tloops=%zu", vl::gpu::driver_instruction_count(listing),
                loops.size());
    if (loops.empty()) return;
    const vl::gpu::IsaLoopCounts counts = vl::gpu::count_loop(listing, loops.front(), dialect);
    std::printf("\tloop_valu=%zu\tnonce_valu=%zu", counts.valu, counts.path_valu);
    for (const auto& [kind, count] : counts.path_kinds) {
        std::printf("\tkind_%s=%zu", kind.c_str(), count);
    }
}

// The driver's own statistics, each under the report's name for it.
void print_statistic_fields(const vl::gpu::PipelineExecutable& executable, Vendor vendor) {
    using Names = std::map<std::string, std::string>;
    const Names amd = {{"driver_instructions", "Instructions"},
                       {"vopd", "VOPD"},
                       {"vgprs", "VGPRs"},
                       {"sgprs", "SGPRs"},
                       {"spilled_vgprs", "Spilled VGPRs"},
                       {"spilled_sgprs", "Spilled SGPRs"},
                       {"waves", "Subgroups per SIMD"}};
    const Names nvidia = {{"driver_instructions", "Instruction count"},
                          {"registers", "Number of GPRs"},
                          {"scratch", "SLM Size"}};
    const Names intel = {{"driver_instructions", "Instruction Count"},
                         {"registers", "Max live registers"},
                         {"spills", "Spill Count"},
                         {"fills", "Fill Count"},
                         {"sends", "SEND Count"},
                         {"simd", "Max dispatch width"},
                         {"scratch", "Scratch Memory Size"}};
    for (const auto& [key, statistic] : vendor == Vendor::nvidia  ? nvidia
                                        : vendor == Vendor::intel ? intel
                                                                  : amd) {
        if (auto value = executable.statistic(statistic)) {
            std::printf("\t%s=%.0f", key.c_str(), *value);
        }
    }
}

int child_error(const std::string& message) {
    std::printf("%s\terror=%s\n", ROW_MARK, message.c_str());
    return 1;
}

int inspect_family(const Options& options) {
    std::vector<std::uint32_t> words;
    const vl::gpu::KernelSetup setup = child_setup(options, words);
    if (setup.spirv.empty()) return child_error("cannot read " + options.spirv_file);
    const Vendor vendor = options.child_vendor;
    const auto inspection = vl::gpu::inspect_kernel_pipeline(
        setup, vl::GpuMiner::MINING_PIPELINE, vendor == Vendor::amd ? options.subgroup_size : 0);
    if (!inspection) return child_error(inspection.error().message);
    if (inspection.value().executables.empty()) {
        return child_error("the driver reports no executable");
    }
    const vl::gpu::PipelineExecutable& executable = inspection.value().executables.front();
    const auto assembly = executable.representation(vendor == Vendor::nvidia  ? "NAK assembly"
                                                    : vendor == Vendor::intel ? "GEN Assembly"
                                                                              : "Assembly");
    if (!assembly) return child_error("the driver returns no disassembly");
    if (!options.assembly_dir.empty()) {
        std::ofstream(options.assembly_dir + "/" + options.child_family + ".s") << *assembly;
    }
    std::printf("%s\tdevice=%s\tdevice_id=%04x\tdriver=%s\tmodule=%s", ROW_MARK,
                inspection.value().device_name.c_str(), inspection.value().device_id,
                inspection.value().driver_info.c_str(),
                !options.spirv_file.empty() ? "the file"
                                            : std::string(inspection.value().module_name).c_str());
    print_loop_fields(vl::gpu::parse_isa_listing(*assembly, dialect_of(vendor)),
                      dialect_of(vendor));
    print_statistic_fields(executable, vendor);
    std::printf("\n");
    return 0;
}

// ---- parent: one child per family and compiler ----

using Row = std::map<std::string, std::string>;

// The child's side of the fork: its output goes to the pipe; inside a root it runs the copy of
// this program put there, with an environment of its own (the caller's layers and library
// paths mean nothing there).
[[noreturn]] void exec_child(const Options& options, const Compiler& compiler,
                             const std::string& family, int output) {
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    std::vector<std::string> args = {"vl-isa-report", "--child-family", family, "--child-vendor",
                                     vendor_flag(compiler.vendor)};
    if (!options.spirv_file.empty()) {
        args.insert(args.end(), {"--spirv", compiler.root ? ROOT_SPIRV : options.spirv_file});
    }
    if (!options.assembly_dir.empty()) {
        args.insert(args.end(),
                    {"--assembly", compiler.root ? ROOT_ASSEMBLY : options.assembly_dir});
    }
    if (options.subgroup_size != 0) {
        args.insert(args.end(), {"--subgroup-size", std::to_string(options.subgroup_size)});
    }
    for (const auto& [module, flag] : MODULE_FLAGS) {
        if (module == compiler.module) args.insert(args.end(), {"--child-module", flag});
    }
    std::vector<char*> argv;
    for (auto& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (!compiler.root) {
        setenv("RADV_FORCE_FAMILY", family.c_str(), 1);
        setenv("VK_ICD_FILENAMES", compiler.icd.c_str(), 1);
        setenv("VK_DRIVER_FILES", compiler.icd.c_str(), 1);
        execv("/proc/self/exe", argv.data());
        _exit(127);
    }
    std::vector<std::string> environment = {
        "PATH=/usr/bin:/bin",
        "HOME=/root",
        std::string(device_variable(compiler.vendor)) + "=" + family,
        "VK_ICD_FILENAMES=" + compiler.icd,
        "VK_DRIVER_FILES=" + compiler.icd,
        "MESA_SHADER_CACHE_DISABLE=true"};
    if (!compiler.preload.empty()) environment.push_back("LD_PRELOAD=" + compiler.preload);
    std::vector<char*> envp;
    for (auto& variable : environment) envp.push_back(variable.data());
    envp.push_back(nullptr);
    if (chroot(compiler.root->c_str()) != 0 || chdir("/") != 0) {
        std::printf("%s\terror=chroot into %s: %s (the second compiler needs root)\n", ROW_MARK,
                    compiler.root->c_str(), std::strerror(errno));
        std::fflush(stdout);
        _exit(1);
    }
    execve(ROOT_PROGRAM, argv.data(), envp.data());
    std::printf("%s\terror=cannot run %s in the root: %s\n", ROW_MARK, ROOT_PROGRAM,
                std::strerror(errno));
    std::fflush(stdout);
    _exit(127);
}

// Everything the child prints (the driver may print warnings) until it closes its output or
// the deadline passes, when it is killed; whether it was.
bool read_child_output(int from_child, pid_t child, std::string& output) {
    output.clear();
    const auto deadline = std::chrono::steady_clock::now() + CHILD_DEADLINE;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(child, SIGKILL);
            return true;
        }
        pollfd readable{from_child, POLLIN, 0};
        if (poll(&readable, 1, static_cast<int>(left.count())) < 0) continue;
        char buffer[4096];
        const ssize_t got = read(from_child, buffer, sizeof buffer);
        if (got <= 0) return false;
        output.append(buffer, static_cast<std::size_t>(got));
    }
}

// The child's row (its line that starts with ROW_MARK, as key=value fields), and the last of
// its other lines, which says why when there is no row.
Row parse_row(const std::string& output, std::string& last_other_line) {
    Row row;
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
    return row;
}

// Runs this program for one family and returns its row, or a row with "error" set; `output`
// receives everything the child printed.
Row run_family(const Options& options, const Compiler& compiler, const std::string& family,
               std::string& output) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) return Row{{"error", "pipe failed"}};
    const pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return Row{{"error", "fork failed"}};
    }
    if (child == 0) {
        close(pipe_ends[0]);
        exec_child(options, compiler, family, pipe_ends[1]);
    }
    close(pipe_ends[1]);
    const bool timed_out = read_child_output(pipe_ends[0], child, output);
    close(pipe_ends[0]);
    int status = 0;
    waitpid(child, &status, 0);

    std::string last_other_line;
    Row row = parse_row(output, last_other_line);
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

// The family under the first of its names that the compiler knows.
Row run_family_names(const Options& options, const Compiler& compiler,
                     const std::vector<std::string>& names) {
    std::string output;
    for (const std::string& name : names) {
        Row row = run_family(options, compiler, name, output);
        if (!row.contains("error") || !vl::gpu::reports_unknown_family(output)) {
            row["family"] = name;
            if (compiler.root && !options.assembly_dir.empty()) {
                const fs::path made =
                    *compiler.root / (std::string(ROOT_ASSEMBLY).substr(1) + "/" + name + ".s");
                const fs::path wanted =
                    fs::path(options.assembly_dir) / compiler.assembly_subfolder / (name + ".s");
                std::error_code ignored;
                fs::create_directories(wanted.parent_path(), ignored);
                fs::copy_file(made, wanted, fs::copy_options::overwrite_existing, ignored);
            }
            return row;
        }
    }
    return Row{{"error", "not known to this Mesa"}};
}

// ---- the second compiler's root ----

std::uintmax_t folder_bytes(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (it->is_regular_file(error) && !it->is_symlink(error)) bytes += it->file_size(error);
    }
    return bytes;
}

std::optional<std::string> manifest_in(const fs::path& root) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(
             root / std::string(vl::gpu::VULKAN_MANIFEST_FOLDER).substr(1), error)) {
        names.push_back(entry.path().filename().string());
    }
    const auto name = vl::gpu::radv_manifest_name(names);
    if (!name) return std::nullopt;
    return std::string(vl::gpu::VULKAN_MANIFEST_FOLDER) + "/" + *name;
}

// Makes the root with mmdebstrap unless it is there; its Mesa's manifest, or why not.
vl::Result<std::string> ready_root(const fs::path& root) {
    if (auto manifest = manifest_in(root)) return *manifest;
    if (fs::exists(root)) {
        return vl::Error{root.string() +
                         " exists but holds no RADV manifest; remove it or name another folder"};
    }
    // mmdebstrap works in a folder of its own, renamed when it succeeded: a half-made root is
    // never taken for a made one. One left by an interrupted run may still have the kernel's
    // file systems mounted in it, so it is left to the user to remove.
    const fs::path partial = root.string() + ".partial";
    if (fs::exists(partial)) {
        return vl::Error{"a half-made root is left at " + partial.string() +
                         "; check that nothing is mounted under it, remove it and run again"};
    }
    std::error_code error;
    fs::create_directories(root.parent_path(), error);
    if (error) return vl::Error{"cannot create " + root.parent_path().string()};

    std::vector<std::string> command =
        vl::gpu::make_driver_root_command(vl::gpu::NEWER_DEBIAN_SUITE, partial);
    std::fprintf(stderr, "vl-isa-report: making Debian %s's Mesa root in %s with mmdebstrap\n",
                 std::string(vl::gpu::NEWER_DEBIAN_SUITE).c_str(), root.c_str());
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return vl::Error{"fork failed"};
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);  // the report's output stays the tables
        std::vector<char*> argv;
        for (auto& arg : command) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        std::fprintf(stderr, "vl-isa-report: cannot run mmdebstrap: %s\n", std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return vl::Error{"mmdebstrap failed (is it installed? see its output above)"};
    }
    fs::rename(partial, root, error);
    if (error) return vl::Error{"cannot rename " + partial.string() + ": " + error.message()};
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "vl-isa-report: made %s in %.0f s; it holds %s MB\n", root.c_str(),
                 seconds, with_commas(folder_bytes(root) / 1'000'000).c_str());
    if (auto manifest = manifest_in(root)) return *manifest;
    return vl::Error{"the new root at " + root.string() + " holds no RADV manifest"};
}

// Puts this program (and the SPIR-V file, and a folder for the disassembly) into the root.
std::optional<std::string> stock_root(const Options& options, const fs::path& root,
                                      const std::optional<fs::path>& intel_shim) {
    const fs::path folder = root / std::string(ROOT_TOOL_FOLDER).substr(1);
    std::error_code error;
    fs::create_directories(folder / "assembly", error);
    if (!error) {
        fs::copy_file("/proc/self/exe", root / std::string(ROOT_PROGRAM).substr(1),
                      fs::copy_options::overwrite_existing, error);
    }
    if (!error && !options.spirv_file.empty()) {
        fs::copy_file(options.spirv_file, root / std::string(ROOT_SPIRV).substr(1),
                      fs::copy_options::overwrite_existing, error);
    }
    if (!error && intel_shim) {
        fs::copy_file(*intel_shim, root / std::string(ROOT_INTEL_SHIM).substr(1),
                      fs::copy_options::overwrite_existing, error);
    }
    if (error) return "cannot copy into " + folder.string() + ": " + error.message();
    return std::nullopt;
}

// Builds Mesa's Intel no-op DRM shim into `folder` unless it is there; its path, or why not.
vl::Result<fs::path> ready_intel_shim(const fs::path& folder) {
    const fs::path shim = folder / std::string(vl::gpu::INTEL_SHIM_NAME);
    if (fs::exists(shim)) return shim;
    const fs::path partial = folder.string() + ".partial";
    std::error_code error;
    fs::remove_all(partial, error);
    fs::create_directories(partial, error);
    if (error) return vl::Error{"cannot create " + partial.string()};
    std::vector<std::string> command =
        vl::gpu::make_intel_shim_command(vl::gpu::NEWER_DEBIAN_SUITE, partial);
    std::fprintf(stderr,
                 "vl-isa-report: building Mesa's Intel no-op DRM shim from Debian %s's Mesa "
                 "source (once; a few minutes) into %s\n",
                 std::string(vl::gpu::NEWER_DEBIAN_SUITE).c_str(), folder.c_str());
    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return vl::Error{"fork failed"};
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        std::vector<char*> argv;
        for (auto& arg : command) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        std::fprintf(stderr, "vl-isa-report: cannot run mmdebstrap: %s\n", std::strerror(errno));
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const fs::path made = partial / std::string(vl::gpu::INTEL_SHIM_NAME);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || !fs::exists(made)) {
        return vl::Error{"building the Intel shim failed (see mmdebstrap's output above)"};
    }
    fs::remove_all(folder, error);
    fs::rename(partial, folder, error);
    if (error) return vl::Error{"cannot rename " + partial.string() + ": " + error.message()};
    std::fprintf(stderr, "vl-isa-report: built the Intel shim in %.0f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    return shim;
}

// ---- the tables ----

std::string cell(const Row& row, const std::string& key) {
    const auto found = row.find(key);
    if (found == row.end()) return "?";
    const std::string& value = found->second;
    const bool number =
        !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
    return number ? with_commas(std::stoull(value)) : value;
}

// An instruction kind's count on the loop's path: a kind the child did not name has none.
std::string kind_cell(const Row& row, const std::string& kind) {
    if (!row.contains("nonce_valu")) return "?";
    return row.contains("kind_" + kind) ? cell(row, "kind_" + kind) : "0";
}

std::optional<double> number(const Row& row, const std::string& key) {
    const auto found = row.find(key);
    if (found == row.end() || found->second.empty()) return std::nullopt;
    return std::strtod(found->second.c_str(), nullptr);
}

// A family of the model table by any of its names, or none.
const vl::bench::Family* family_data(const std::string& name) {
    for (const auto& family : vl::bench::FAMILIES) {
        for (const auto& radv_name : family.radv_names) {
            if (!radv_name.empty() && radv_name == name) return &family;
        }
    }
    return nullptr;
}

struct FamilyRows {
    std::string label;  // "RDNA3", or the name given
    const vl::bench::Family* data = nullptr;
    std::vector<Row> rows;  // one per compiler
};

std::string mesa_label(const Row& row) {
    const auto driver = row.find("driver");
    return driver == row.end() || driver->second.empty() ? "?"
                                                         : vl::gpu::mesa_release(driver->second);
}

// The compilers the report asks: this machine's RADV and, with --trixie, Debian 13's RADV,
// NVK and ANV in the root.
struct Compilers {
    std::vector<Compiler> amd;     // this machine's first
    std::vector<Compiler> others;  // NVIDIA's and Intel's, in the root
    std::string root_problem;
    std::string nvidia_problem = "needs --trixie";
    std::string intel_problem = "needs --trixie";
};

// The root's compilers, once the root is made and stocked.
void add_root_compilers(const fs::path& folder, const std::string& manifest, bool intel_shim,
                        Compilers& compilers) {
    compilers.amd.push_back(Compiler{folder, manifest, std::string(vl::gpu::NEWER_DEBIAN_SUITE),
                                     Vendor::amd, "", vl::gpu::KernelModule::by_driver});
    const std::string icd_folder(vl::gpu::VULKAN_MANIFEST_FOLDER);
    if (fs::exists(folder / std::string(vl::gpu::NOUVEAU_SHIM_PATH).substr(1))) {
        compilers.others.push_back(Compiler{folder, icd_folder + "/nouveau_icd.json", "nvidia",
                                            Vendor::nvidia, std::string(vl::gpu::NOUVEAU_SHIM_PATH),
                                            vl::gpu::KernelModule::by_driver});
    } else {
        compilers.nvidia_problem = "the root has no nouveau shim (package mesa-drm-shim): remove " +
                                   folder.string() + " to make it anew";
    }
    if (intel_shim) {
        compilers.others.push_back(Compiler{folder, icd_folder + "/intel_icd.json", "intel",
                                            Vendor::intel, ROOT_INTEL_SHIM,
                                            vl::gpu::KernelModule::by_driver});
    }
}

Compilers find_compilers(const Options& options) {
    Compilers compilers;
    std::string icd = options.icd;
    if (icd.empty()) {
        icd = manifest_in("/").value_or("/usr/share/vulkan/icd.d/radeon_icd.x86_64.json");
    }
    compilers.amd.push_back(
        Compiler{std::nullopt, icd, "", Vendor::amd, "", vl::gpu::KernelModule::by_driver});
    if (!options.trixie) return compilers;
    compilers.nvidia_problem.clear();
    compilers.intel_problem.clear();
    const auto folder = vl::gpu::driver_root_folder(
        vl::gpu::NEWER_DEBIAN_SUITE,
        !options.trixie_root.empty() ? options.trixie_root.c_str()
                                     : std::getenv("VL_ISA_TRIXIE_ROOT"),
        std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
    if (!folder) {
        compilers.root_problem = "no folder for it: set HOME or give --trixie-root";
    } else if (auto manifest = ready_root(*folder); !manifest) {
        compilers.root_problem = manifest.error().message;
    } else {
        // The Intel shim lives beside the root, in the same cache folder.
        auto shim = ready_intel_shim(folder->parent_path() / "intel-drm-shim");
        if (!shim) compilers.intel_problem = shim.error().message;
        if (auto problem = stock_root(
                options, *folder, shim ? std::optional<fs::path>(shim.value()) : std::nullopt)) {
            compilers.root_problem = *problem;
        } else {
            add_root_compilers(*folder, manifest.value(), shim.ok(), compilers);
        }
    }
    if (!compilers.root_problem.empty()) {
        std::fprintf(stderr, "vl-isa-report: the second compiler is not available: %s\n",
                     compilers.root_problem.c_str());
    }
    return compilers;
}

// The AMD families asked for (all of the model table's by default), each inspected by every
// AMD compiler.
std::vector<FamilyRows> inspect_families(const Options& options, const Compilers& compilers) {
    std::vector<FamilyRows> families;
    if (options.families.empty()) {
        for (const auto& family : vl::bench::FAMILIES) {
            families.push_back(FamilyRows{std::string(family.architecture), &family, {}});
        }
    }
    for (const std::string& name : options.families) {
        const vl::bench::Family* data = family_data(name);
        families.push_back(FamilyRows{data ? std::string(data->architecture) : name, data, {}});
    }
    for (std::size_t f = 0; f < families.size(); ++f) {
        FamilyRows& family = families[f];
        std::vector<std::string> names;
        if (family.data == nullptr) names.push_back(options.families[f]);
        for (const auto& name :
             family.data ? family.data->radv_names : std::array<std::string_view, 2>{}) {
            if (!name.empty()) names.emplace_back(name);
        }
        for (const Compiler& compiler : compilers.amd) {
            std::fprintf(stderr, "vl-isa-report: %s%s\n", family.label.c_str(),
                         compiler.root ? (" in " + compiler.root->string()).c_str() : "");
            family.rows.push_back(run_family_names(options, compiler, names));
        }
    }
    return families;
}

// Each AMD compiler by its Mesa release, as its driver reported it for any family.
std::vector<std::string> compiler_labels(const Compilers& compilers,
                                         const std::vector<FamilyRows>& families) {
    std::vector<std::string> labels;
    for (std::size_t c = 0; c < compilers.amd.size(); ++c) {
        std::string label;
        for (const FamilyRows& family : families) {
            if (label.empty() && family.rows[c].contains("driver")) {
                label = "Mesa " + mesa_label(family.rows[c]);
            }
        }
        if (label.empty()) {
            label =
                compilers.amd[c].root ? std::string(vl::gpu::NEWER_DEBIAN_SUITE) : "this machine";
        }
        labels.push_back(label);
    }
    return labels;
}

void print_heading(const Options& options, const Compilers& compilers) {
    std::printf(
        "Kernel: %s, mining pipeline (self-check constant false, GPU form), as RADV's "
        "null device of each family builds it%s\n",
        options.spirv_file.empty() ? "this build's" : options.spirv_file.c_str(),
        options.subgroup_size != 0
            ? (", subgroup size " + std::to_string(options.subgroup_size) + " required").c_str()
            : "");
    std::printf(
        "Nonce loop: the first innermost loop of the disassembly (from the target of its "
        "backward branch to that branch); VALU: every v_ instruction; per nonce: those on "
        "the loop's straight path, where the branches that skip rare work are taken; "
        "VALU issue slots: the same, a dual-issue v_dual_* counted once; floor: %s VALU per "
        "nonce; instructions: as the driver's own statistic counts them\n",
        with_commas(static_cast<std::uint64_t>(FLOOR_VALU_PER_NONCE)).c_str());
    for (std::size_t c = 1; c < compilers.amd.size(); ++c) {
        std::printf("Second compiler: the Mesa in %s\n", compilers.amd[c].root->c_str());
    }
    if (!compilers.root_problem.empty()) {
        std::printf("Second compiler not available: %s\n", compilers.root_problem.c_str());
    }
}

void print_amd_row(const FamilyRows& family, const Row& row, const std::string& label) {
    if (row.contains("error")) {
        std::printf("| %s | %s | not available: %s | | | | | | | | | | | | |\n",
                    family.label.c_str(), label.c_str(), row.at("error").c_str());
        return;
    }
    const auto per_nonce = number(row, "nonce_valu");
    std::printf(
        "| %s | %s | %s | %s | %s | %s | %s | %s | %s | %s / %s / %s / %s | %s | %s | %s / %s | "
        "%s | %s |\n",
        family.label.c_str(), label.c_str(), cell(row, "family").c_str(),
        cell(row, "module").c_str(), cell(row, "instructions").c_str(),
        cell(row, "loop_valu").c_str(), cell(row, "nonce_valu").c_str(),
        cell(row, "nonce_valu").c_str(), kind_cell(row, "dual").c_str(),
        kind_cell(row, "rotate").c_str(), kind_cell(row, "add3").c_str(),
        kind_cell(row, "logic3").c_str(), kind_cell(row, "shift").c_str(),
        cell(row, "vgprs").c_str(), cell(row, "sgprs").c_str(), cell(row, "spilled_vgprs").c_str(),
        cell(row, "spilled_sgprs").c_str(), cell(row, "waves").c_str(),
        per_nonce ? fixed(*per_nonce / FLOOR_VALU_PER_NONCE, 2).c_str() : "?");
}

void print_amd_table(const std::vector<FamilyRows>& families,
                     const std::vector<std::string>& labels) {
    std::printf(
        "\n| family | Mesa | RADV family | module | instructions | loop VALU | VALU per nonce | "
        "VALU issue slots per nonce | v_dual per nonce | rotate / add3 / logic3 / shift | "
        "VGPRs | SGPRs | spilled VGPRs / SGPRs | waves per SIMD | per nonce / floor |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const FamilyRows& family : families) {
        for (std::size_t c = 0; c < family.rows.size(); ++c) {
            print_amd_row(family, family.rows[c], labels[c]);
        }
    }
}

void print_amd_rates(const std::vector<FamilyRows>& families,
                     const std::vector<std::string>& labels) {
    std::printf(
        "\nModelled rates, a model and not a measurement: compute units x %.0f lanes x "
        "boost clock / VALU issue slots per nonce (no scalar, memory or scheduling cost; the "
        "vendor's boost clock)\n\n",
        vl::bench::LANES_PER_COMPUTE_UNIT);
    std::printf("| family | card | CUs | boost");
    for (const std::string& label : labels) std::printf(" | model, %s", label.c_str());
    std::printf(" |\n|---|---|---|---");
    for (std::size_t c = 0; c < labels.size(); ++c) std::printf("|---");
    std::printf("|\n");
    for (const FamilyRows& family : families) {
        if (family.data == nullptr) continue;
        for (const vl::bench::Card& card : family.data->cards) {
            std::printf("| %s | %s | %u | %u MHz", family.label.c_str(),
                        std::string(card.name).c_str(), card.compute_units, card.boost_mhz);
            for (const Row& row : family.rows) {
                const auto per_nonce = number(row, "nonce_valu");
                const std::string model =
                    per_nonce && *per_nonce > 0 && !row.contains("error")
                        ? fixed(vl::bench::modelled_rate(card, *per_nonce) / 1e9, 2) + " GH/s"
                        : "no figure";
                std::printf(" | %s", model.c_str());
            }
            std::printf(" |\n");
        }
    }
}

// NVIDIA's and Intel's compilers, each for the chips its shim knows. The nouveau shim gives no
// chip's PCI device ID, so each NVIDIA row names the module it builds: the one the miner gives
// Turing, Ampere and Ada, and the one it gives NVIDIA's other chips, Blackwell's among them.
struct OtherDevice {
    Vendor vendor;
    const char* architecture;
    const char* device;  // NOUVEAU_CHIPSET or INTEL_STUB_GPU_PLATFORM
    vl::gpu::KernelModule module;
    const char* key;  // the row's name in the model table (vl::bench::OtherCard::device)
};

constexpr OtherDevice OTHER_DEVICES[] = {
    {Vendor::nvidia, "Turing (TU102)", "162", vl::gpu::KernelModule::multiply_adds, "162"},
    {Vendor::nvidia, "Ampere (GA102)", "172", vl::gpu::KernelModule::multiply_adds, "172"},
    {Vendor::nvidia, "Ampere (GA102)", "172", vl::gpu::KernelModule::wide_rotations, "172 64-bit"},
    {Vendor::intel, "Xe-HPG (Arc A)", "dg2", vl::gpu::KernelModule::by_driver, "dg2"},
    {Vendor::intel, "Xe2 (Arc B)", "bmg", vl::gpu::KernelModule::by_driver, "bmg"},
    {Vendor::intel, "Xe-LPG (Meteor Lake)", "mtl", vl::gpu::KernelModule::by_driver, "mtl"},
};

std::map<std::string, Row> inspect_other_devices(const Options& options,
                                                 const Compilers& compilers) {
    std::map<std::string, Row> rows;  // by key
    for (const OtherDevice& device : OTHER_DEVICES) {
        const auto found =
            std::find_if(compilers.others.begin(), compilers.others.end(),
                         [&](const Compiler& c) { return c.vendor == device.vendor; });
        if (found == compilers.others.end()) {
            const std::string& problem = device.vendor == Vendor::nvidia ? compilers.nvidia_problem
                                                                         : compilers.intel_problem;
            rows[device.key] = Row{{"error", problem.empty() ? compilers.root_problem : problem}};
            continue;
        }
        Compiler compiler = *found;
        compiler.module = device.module;
        std::fprintf(stderr, "vl-isa-report: %s in %s\n", device.architecture,
                     compiler.root->c_str());
        rows[device.key] = run_family_names(options, compiler, {device.device});
    }
    return rows;
}

// Issue cycles per nonce: NVIDIA Turing to Ada by the pipe model, lane-clocks per nonce of
// the integer pipe, the multiply-add pipe or the issue, whichever is busiest; Intel as the
// driver counts, one instruction a cycle.
std::string issue_cell(const OtherDevice& device, const Row& row) {
    const auto per_nonce = number(row, "nonce_valu");
    if (!per_nonce) return "?";
    if (device.vendor == Vendor::intel) return with_commas(static_cast<std::uint64_t>(*per_nonce));
    const double imad = number(row, "kind_imad").value_or(0);
    const double lane_clocks = vl::bench::lane_clocks_per_nonce(
        vl::bench::Pipes::nvidia_half_integer, *per_nonce - imad, imad);
    return "max(2 x " + with_commas(static_cast<std::uint64_t>(*per_nonce - imad)) + ", 2 x " +
           with_commas(static_cast<std::uint64_t>(imad)) + ", " +
           with_commas(static_cast<std::uint64_t>(*per_nonce)) +
           ") = " + with_commas(static_cast<std::uint64_t>(lane_clocks));
}

void print_other_row(const OtherDevice& device, const Row& row) {
    const char* driver = device.vendor == Vendor::nvidia ? "NVK" : "ANV";
    if (row.contains("error")) {
        std::printf("| %s | %s | %s: not available: %s | | | | | | | | | | |\n",
                    device.architecture, driver, device.device, row.at("error").c_str());
        return;
    }
    const auto per_nonce = number(row, "nonce_valu");
    const std::string spills = device.vendor == Vendor::nvidia
                                   ? cell(row, "scratch") + " B scratch"
                                   : cell(row, "spills") + " / " + cell(row, "fills");
    std::printf(
        "| %s | %s %s | %s (%s) | %s | %s | %s | %s | %s / %s / %s / %s / %s | %s | %s | %s | "
        "%s | %s |\n",
        device.architecture, driver, mesa_label(row).c_str(), cell(row, "device").c_str(),
        device.device, cell(row, "module").c_str(), cell(row, "instructions").c_str(),
        cell(row, "nonce_valu").c_str(), issue_cell(device, row).c_str(),
        kind_cell(row, "rotate").c_str(), kind_cell(row, "add3").c_str(),
        kind_cell(row, "logic3").c_str(), kind_cell(row, "shift").c_str(),
        device.vendor == Vendor::nvidia ? kind_cell(row, "imad").c_str() : "-",
        cell(row, "registers").c_str(), spills.c_str(),
        device.vendor == Vendor::intel ? cell(row, "simd").c_str() : "32",
        device.vendor == Vendor::intel ? cell(row, "sends").c_str() : "-",
        per_nonce ? fixed(*per_nonce / FLOOR_VALU_PER_NONCE, 2).c_str() : "?");
}

void print_other_table(const std::map<std::string, Row>& rows) {
    std::printf(
        "\nNVIDIA's and Intel's compilers in Debian 13's Mesa: NVK (NAK) on the nouveau no-op "
        "DRM shim, ANV on Mesa's Intel no-op DRM shim. Per nonce: every instruction on the "
        "loop's straight path (Intel: but its dependency waits, sync, which the driver does not "
        "count either); issue cycles per nonce: NVIDIA by the pipe model of Turing to Ada "
        "(max(2 x non-IMAD, 2 x IMAD, all)), Intel as the driver counts; rotate: one "
        "instruction per rotation (NAK: a funnel shift of one register, or prmt); add3 and "
        "logic3: three inputs in one instruction\n\n");
    std::printf(
        "| architecture | driver | device | module | instructions | per nonce | issue cycles per "
        "nonce | rotate / add3 / logic3 / shift / imad | registers | spills | SIMD width | SENDs "
        "| per nonce / floor |\n|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
    for (const OtherDevice& device : OTHER_DEVICES) print_other_row(device, rows.at(device.key));
}

void print_other_rates(const std::map<std::string, Row>& rows) {
    std::printf(
        "\nModelled rates of NVIDIA's and Intel's cards, a model and not a measurement: units x "
        "128 lanes x boost clock / lane-clocks per nonce; NVIDIA Turing, Ampere and Ada run "
        "integer logic, shifts and IADD3 on 64 of an SM's 128 lanes and IMAD on the other 64, "
        "so lane-clocks = max(2 x non-IMAD, 2 x IMAD, all); Blackwell and Intel: all. Ada's "
        "and Blackwell's rows take GA102's listing (Blackwell's of the 64-bit rotations, the "
        "module its cards run)\n\n"
        "| card | listing of | units | boost | per nonce (IMAD) | lane-clocks | model |\n"
        "|---|---|---|---|---|---|---|\n");
    for (const vl::bench::OtherCard& card : vl::bench::OTHER_CARDS) {
        const auto found = rows.find(std::string(card.device));
        const Row& row = found != rows.end() ? found->second : Row{{"error", "no row"}};
        const auto per_nonce = number(row, "nonce_valu");
        if (row.contains("error") || !per_nonce || *per_nonce <= 0) {
            std::printf("| %s | %s | %u | %u MHz | no figure | | |\n",
                        std::string(card.name).c_str(), std::string(card.device).c_str(),
                        card.units, card.boost_mhz);
            continue;
        }
        const double imad = number(row, "kind_imad").value_or(0);
        const double others_count = *per_nonce - imad;
        std::printf("| %s | %s | %u | %u MHz | %s (%s) | %s | %s GH/s |\n",
                    std::string(card.name).c_str(), std::string(card.device).c_str(), card.units,
                    card.boost_mhz, with_commas(static_cast<std::uint64_t>(*per_nonce)).c_str(),
                    with_commas(static_cast<std::uint64_t>(imad)).c_str(),
                    with_commas(static_cast<std::uint64_t>(vl::bench::lane_clocks_per_nonce(
                                    card.pipes, others_count, imad)))
                        .c_str(),
                    fixed(vl::bench::modelled_rate(card, others_count, imad) / 1e9, 2).c_str());
    }
}

int report(const Options& options) {
    const Compilers compilers = find_compilers(options);
    const std::vector<FamilyRows> families = inspect_families(options, compilers);
    const std::vector<std::string> labels = compiler_labels(compilers, families);
    print_heading(options, compilers);
    print_amd_table(families, labels);
    print_amd_rates(families, labels);
    const std::map<std::string, Row> other_rows = inspect_other_devices(options, compilers);
    print_other_table(other_rows);
    print_other_rates(other_rows);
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
        } else if (arg == "--trixie") {
            options.trixie = true;
        } else if (arg == "--trixie-root" && has_value) {
            options.trixie = true;
            options.trixie_root = argv[++i];
        } else if (arg == "--subgroup-size" && has_value) {
            options.subgroup_size =
                static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--child-module" && has_value) {
            const std::string flag = argv[++i];
            for (const auto& [module, name] : MODULE_FLAGS) {
                if (flag == name) options.child_module = module;
            }
        } else if (arg == "--child-family" && has_value) {
            options.child_family = argv[++i];
        } else if (arg == "--child-vendor" && has_value) {
            const std::string vendor = argv[++i];
            options.child_vendor = vendor == "nvidia"  ? Vendor::nvidia
                                   : vendor == "intel" ? Vendor::intel
                                                       : Vendor::amd;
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
    return report(options);
}
