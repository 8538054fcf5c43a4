#include "lib/kernel_spirv.h"

#include <stdint.h>  // NOLINT(modernize-deprecated-headers): the generated array uses ::uint32_t

namespace vl {
namespace {
#include "blake3_pow_spirv.h"
}  // namespace

std::span<const std::uint32_t> blake3_pow_spirv() {
    return BLAKE3_POW_SPIRV;
}

}  // namespace vl
