#include "lib/self_check.h"

#include <string>

namespace vl {

MiningHeader self_check_header() {
    MiningHeader header;
    for (std::size_t i = 0; i < header.bytes.size(); ++i) {
        header.bytes[i] = static_cast<std::uint8_t>((37 * i + 11) % 256);
    }
    for (std::size_t i = 0; i < 8; ++i) {
        header.bytes[NONCE_OFFSET_IN_HEADER + i] =
            static_cast<std::uint8_t>(SELF_CHECK_NONCE >> (8 * i));
    }
    return header;
}

ParamsBlock self_check_params() {
    return make_params(self_check_header(), SELF_CHECK_ZERO_BITS, SELF_CHECK_NONCE, 1, 1);
}

Result<void> self_check(GpuMiner& card) {
    auto result = card.run_kernel(self_check_params(), 1);
    // A card that cannot run the check at all says why (a lost device, a failed submission).
    if (!result) return result.error();
    if (read_hash(result.value()) != pow_hash(self_check_header())) {
        return Error{std::string(SELF_CHECK_FAILED)};
    }
    return {};
}

}  // namespace vl
