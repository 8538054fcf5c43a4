#include "model/card_counters.h"

namespace vl {

std::string_view card_state_name(CardState state) {
    switch (state) {
        case CardState::ready:
            return "ready";
        case CardState::mining:
            return "mining";
        case CardState::paused:
            return "paused";
        case CardState::recovering:
            return "recovering";
        case CardState::lost:
            return "lost";
        case CardState::blocked:
            return "blocked";
    }
    return "unknown";
}

}  // namespace vl
