#pragma once

#include <string>

namespace vl {

// Why the command line ends the program before anything else runs.
struct CommandLineExit {
    enum class Kind {
        version,       // MINER_AGENT on stdout, status 0
        usage,         // USAGE_TEXT on stderr, status 0
        unknown_arg,   // "unknown arg: {argument}" and the usage text on stderr, status 2
        invalid_utf8,  // a fatal message on stderr, non-zero status
        bad_value,     // "error: {argument}" and the usage text on stderr, status 2
    };
    Kind kind;
    // The offending argument (unknown_arg), its position (invalid_utf8) or what is wrong with a
    // value (bad_value).
    std::string argument;
};

}  // namespace vl
