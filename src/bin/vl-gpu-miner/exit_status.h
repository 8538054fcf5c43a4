#pragma once

namespace vl {

// The program's exit statuses.
inline constexpr int EXIT_FATAL = 1;           // a fatal start-up failure ("FATAL: ...")
inline constexpr int EXIT_ARGUMENT_ERROR = 2;  // a command line the program cannot take
inline constexpr int EXIT_POOL_LOCK = 3;       // --host or --port name another pool
// With --exit-on-lost-card: a card failed and could not be brought back.
inline constexpr int EXIT_LOST_CARD = 4;

// A start-up stage that ends the program: it has said why, and the process exits with this.
struct ExitStatus {
    int code = EXIT_FATAL;
};

}  // namespace vl
