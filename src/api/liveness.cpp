#include <string>

#include "api/render.h"

namespace vl {

Liveness judge_liveness(const StatusSnapshot& s) {
    std::size_t mining = 0;
    std::size_t lost = 0;
    std::size_t recovering = 0;
    for (const CardSnapshot& card : s.cards) {
        if (card.state == CardState::mining) ++mining;
        if (card.state == CardState::lost) ++lost;
        if (card.state == CardState::recovering) ++recovering;
    }
    if (!s.pool.connected) {
        std::string why = "pool not connected";
        if (!s.pool.last_error.empty()) why += " (" + s.pool.last_error + ")";
        for (char& c : why) {
            if (static_cast<unsigned char>(c) < 0x20) c = ' ';  // one line, whatever the error says
        }
        return {false, why};
    }
    if (mining == 0) {
        std::string why = "no card is mining (" + std::to_string(s.cards.size()) + " card(s), " +
                          std::to_string(lost) + " lost";
        if (recovering > 0) why += ", " + std::to_string(recovering) + " recovering";
        return {false, why + ")"};
    }
    return {true, "ok"};
}

}  // namespace vl
