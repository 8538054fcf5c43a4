#include "mining/recovery.h"

#include <array>

namespace vl {

std::chrono::seconds recovery_wait(std::size_t attempt) {
    static constexpr std::array<std::chrono::seconds, 4> FIRST_WAITS = {
        std::chrono::seconds(10), std::chrono::seconds(30), std::chrono::seconds(60),
        std::chrono::seconds(120)};
    return attempt < FIRST_WAITS.size() ? FIRST_WAITS[attempt] : std::chrono::minutes(5);
}

}  // namespace vl
