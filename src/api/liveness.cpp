#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "api/render.h"
#include "model/pool_state.h"

namespace vl {
namespace {

// "2025-06-01T14:02:11Z".
std::string utc_text(double unix_seconds) {
    const auto whole = static_cast<std::time_t>(std::floor(unix_seconds));
    std::tm parts{};
    char text[32] = "an unknown time";
    if (::gmtime_r(&whole, &parts) != nullptr) {
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    }
    return text;
}

// The answer stays one line whatever a reason holds.
std::string on_one_line(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// A card that is down while others mine, and why: "gpu1 recovering since 2025-06-01T14:02:11Z
// (device lost: ...)", "gpu0 paused by the temperature limit (90 C)"; empty for a card that
// mines or waits for work.
std::string down_text(const CardSnapshot& card, const RunOptions& options) {
    const std::string gpu = "gpu" + std::to_string(card.index);
    if (card.state == CardState::paused) {
        std::string text = gpu + " paused by the temperature limit";
        if (options.temp_limit) text += " (" + std::to_string(*options.temp_limit) + " C)";
        return text;
    }
    if (card.state != CardState::recovering && card.state != CardState::lost) return "";
    std::string text = gpu + " " + std::string(card_state_name(card.state));
    if (card.recovery) {
        if (card.recovery->failed_unix_seconds > 0) {
            text += " since " + utc_text(card.recovery->failed_unix_seconds);
        }
        text += " (" + on_one_line(card.recovery->reason) + ")";
    }
    return text;
}

}  // namespace

Liveness judge_liveness(const StatusSnapshot& s) {
    std::size_t mining = 0;
    std::size_t lost = 0;
    std::size_t recovering = 0;
    std::vector<std::string> down;
    for (const CardSnapshot& card : s.cards) {
        if (card.state == CardState::mining) ++mining;
        if (card.state == CardState::lost) ++lost;
        if (card.state == CardState::recovering) ++recovering;
        if (std::string text = down_text(card, s.options); !text.empty())
            down.push_back(std::move(text));
    }
    // A pool that is not there, refuses the worker or sends no work is the cause, not the
    // cards that have nothing to mine.
    if (PoolState pool = judge_pool(s);
        pool.condition != PoolCondition::working && pool.condition != PoolCondition::benchmark) {
        return {false, std::move(pool.text)};
    }
    if (mining == 0) {
        std::string why = "no card is mining (" + std::to_string(s.cards.size()) + " card(s), " +
                          std::to_string(lost) + " lost";
        if (recovering > 0) why += ", " + std::to_string(recovering) + " recovering";
        return {false, why + ")"};
    }
    // Alive, with less than all its cards: still 200, but the body names those that are down.
    if (down.empty()) return {true, "ok"};
    std::string text = "degraded: " + down.front();
    for (std::size_t i = 1; i < down.size(); ++i) text += ", " + down[i];
    return {true, text};
}

}  // namespace vl
