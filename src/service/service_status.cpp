#include "service/service_status.h"

#include <array>

#include "base/number_text.h"
#include "base/terminal_text.h"
#include "model/pool_state.h"

namespace vl {

std::string service_status_text(const StatusSnapshot& s) {
    std::array<std::size_t, CARD_STATES.size()> in_state{};
    for (const CardSnapshot& card : s.cards) ++in_state[static_cast<std::size_t>(card.state)];
    const auto count = [&](CardState state) { return in_state[static_cast<std::size_t>(state)]; };
    std::string text = std::to_string(count(CardState::mining)) + " of " +
                       std::to_string(s.cards.size()) + " cards mining";
    for (const CardState state : {CardState::ready, CardState::paused, CardState::recovering,
                                  CardState::lost, CardState::blocked}) {
        if (count(state) > 0) {
            text += ", " + std::to_string(count(state)) + " " + std::string(card_state_name(state));
        }
    }
    text += ", " + fixed(s.total_rates.last_10s / 1e6, 1) + " MH/s, " + grouped(s.accepted) +
            " shares accepted, " + grouped(s.rejected) + " rejected, ";
    text += judge_pool(s).text;
    return terminal_safe(text);  // the pool's refusal text, which `systemctl status` shows
}

}  // namespace vl
