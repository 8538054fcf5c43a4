#pragma once

#include <span>
#include <string_view>

namespace vl {
// The whole program from the first instant to an exit status; while mining it never returns.
int run_program(std::span<const std::string_view> args);
}  // namespace vl
