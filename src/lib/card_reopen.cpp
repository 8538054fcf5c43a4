#include "lib/card_reopen.h"

#include <utility>

#include "gpu/adapters.h"
#include "lib/self_check.h"

namespace vl {

ReopenOutcome reopen_card(const CardIdentity& identity, const CardOptions& options) {
    ReopenOutcome outcome;
    AdapterInventory inventory = enumerate_adapters();
    const std::optional<std::size_t> index = find_card(inventory.descriptions, identity);
    std::optional<Adapter> adapter = index ? inventory.take(*index) : std::nullopt;
    if (!adapter) {
        outcome.failure = "the card (" + identity_text(identity) + ") is not among the " +
                          std::to_string(inventory.descriptions.size()) + " adapters found";
        return outcome;
    }
    auto card = GpuMiner::open(std::move(*adapter), options);
    if (!card) {
        outcome.failure = card.error();
        return outcome;
    }
    if (auto checked = self_check(card.value()); !checked) {
        outcome.failure =
            Error{checked.error().kind, "self-check FAILED: " + checked.error().message};
        outcome.left_behind = card.value().release();
        return outcome;
    }
    outcome.card = std::move(card).value();
    return outcome;
}

}  // namespace vl
