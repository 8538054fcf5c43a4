#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vl::test {

struct ProcessResult {
    int exit_status = -1;  // -1 when the process was killed by a signal
    int signal = 0;
    bool timed_out = false;
    std::string out;
    std::string err;
};

struct ProcessOptions {
    // Variables to set (a value) or remove (nullopt) on top of the test's own environment.
    std::map<std::string, std::optional<std::string>> env;
    std::chrono::milliseconds timeout{20'000};
    bool close_stdout = false;  // start the child with standard output already closed
};

// The test's own environment with `changes` applied (a value sets, nullopt removes), as the
// NAME=VALUE entries of a child's environment.
std::vector<std::string> child_environment(
    const std::map<std::string, std::optional<std::string>>& changes);

// A child started with its standard output and standard error on pipes of its own: the
// reading ends, O_CLOEXEC; out_fd is -1 when the child started with standard output closed.
// Its standard output's pipe holds 1 MiB where the system allows with `large_pipe`, otherwise
// the system's default.
struct SpawnedChild {
    int pid = -1;
    int out_fd = -1;
    int err_fd = -1;
};

// Starts argv[0] with the arguments and the test's environment with `env` applied.
SpawnedChild spawn_child(const std::vector<std::string>& argv,
                         const std::map<std::string, std::optional<std::string>>& env,
                         bool close_stdout, bool large_pipe = true);

// Runs argv[0] with the arguments, capturing standard output and standard error. A child still
// running at the time-out is killed (SIGKILL) and reported as timed out.
ProcessResult run_process(const std::vector<std::string>& argv, const ProcessOptions& options = {});

}  // namespace vl::test
