#include "lib/kernel_spirv.h"

#include <stdint.h>  // NOLINT(modernize-deprecated-headers): the generated arrays use ::uint32_t

namespace vl {
namespace {
#include "blake3_pow_int16_spirv.h"
#include "blake3_pow_multiply_adds_spirv.h"
#include "blake3_pow_spirv.h"
#include "blake3_pow_wide_rotations_spirv.h"
}  // namespace

std::span<const std::uint32_t> blake3_pow_spirv() {
    return BLAKE3_POW_SPIRV;
}

std::span<const std::uint32_t> blake3_pow_int16_spirv() {
    return BLAKE3_POW_INT16_SPIRV;
}

std::span<const std::uint32_t> blake3_pow_wide_rotations_spirv() {
    return BLAKE3_POW_WIDE_ROTATIONS_SPIRV;
}

std::span<const std::uint32_t> blake3_pow_multiply_adds_spirv() {
    return BLAKE3_POW_MULTIPLY_ADDS_SPIRV;
}

}  // namespace vl
