#include <string>

#include "api/render.h"
#include "model/pool_state.h"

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
    // A pool that is not there, refuses the worker or sends no work is the cause, not the
    // cards that have nothing to mine.
    if (PoolState pool = judge_pool(s); pool.condition != PoolCondition::working) {
        return {false, std::move(pool.text)};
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
