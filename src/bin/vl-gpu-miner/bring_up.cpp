#include "bin/vl-gpu-miner/bring_up.h"

#include <system_error>
#include <thread>
#include <utility>

#include "base/console.h"
#include "bin/vl-gpu-miner/build_variant.h"
#include "gpu/adapters.h"
#include "lib/self_check.h"

namespace vl {
namespace {

// Opens and self-checks one card. The Error is the card's whole "[skip]" line; a card that
// fails its self-check is released here.
Result<GpuMiner> open_and_check(Adapter adapter, const std::string& label,
                                const CardOptions& options) {
    auto miner = GpuMiner::open(std::move(adapter), options);
    if (!miner) {
        return Error{"[skip] " + label + " init FAILED: " + miner.error().message +
                     " (continuing without it)"};
    }
    // Bounded by the self-check deadline: a card that hangs here holds back only the lines of
    // the cards after it, for seconds.
    if (auto checked = self_check(miner.value()); !checked) {
        return Error{"[skip] " + label + " self-check FAILED: " + checked.error().message +
                     " (continuing without it)"};
    }
    return miner;
}

// One candidate on its way up. Its thread alone writes the outcome; the main thread reads it
// after the join.
struct Candidate {
    std::size_t index = 0;     // in the inventory
    std::size_t position = 0;  // among the candidates
    std::string label;
    std::optional<Adapter> adapter;  // until its bring-up takes it
    CardOptions options;
    std::optional<Result<GpuMiner>> outcome;
    std::thread thread;  // not joinable when it could not be started

    void bring_up() { outcome = open_and_check(std::move(*adapter), label, options); }
};

// Opens and checks every candidate, each on a thread of its own (on real cards the pipeline
// build is the slow part, and cards do not wait for one another), then says what came of each
// in candidate order and leaves out those that failed. A candidate whose thread cannot be
// started is brought up on this thread instead.
std::vector<ReadyCard> bring_up_cards(AdapterInventory& inventory,
                                      const std::vector<std::size_t>& candidates,
                                      const Clock& clock) {
    std::vector<Candidate> pending;
    pending.reserve(candidates.size());  // the threads hold their candidate's address
    for (std::size_t position = 0; position < candidates.size(); ++position) {
        const std::size_t index = candidates[position];
        std::optional<Adapter> adapter = inventory.take(index);
        if (!adapter) continue;  // each adapter is opened at most once
        Candidate& candidate = pending.emplace_back();
        candidate.index = index;
        candidate.position = position;
        candidate.label = card_label(inventory.descriptions[index]);
        candidate.adapter = std::move(adapter);
        candidate.options = card_options_for(position, clock);
        try {
            candidate.thread = std::thread([&candidate] { candidate.bring_up(); });
        } catch (const std::system_error&) {
            // Brought up below, when its turn comes.
        }
    }

    std::vector<ReadyCard> ready;
    for (Candidate& candidate : pending) {
        if (candidate.thread.joinable()) {
            candidate.thread.join();
        } else {
            candidate.bring_up();
        }
        Result<GpuMiner>& miner = *candidate.outcome;
        if (!miner) {
            log_line(miner.error().message);
            continue;
        }
        std::string pci_address =
            pci_address_for(ready.size(), inventory.descriptions[candidate.index].pci_address);
        // The address is the status endpoint's to tell, not this line's.
        log_line("[gpu" + std::to_string(ready.size()) + "] " + candidate.label +
                 " ready (BLAKE3 self-check OK)");
        ready.push_back(ReadyCard{std::move(miner).value(),
                                  identity_of(inventory.descriptions, candidate.index),
                                  std::move(candidate.options), std::move(candidate.label),
                                  std::move(pci_address), candidate.position});
    }
    return ready;
}

}  // namespace

Result<std::vector<ReadyCard>> open_cards(const std::optional<std::uint64_t>& gpu_index,
                                          const Clock& clock) {
    AdapterInventory inventory = discover_adapters();
    auto candidates = select_candidates(inventory.descriptions, gpu_index, cpu_adapters_allowed());
    if (!candidates) return candidates.error();
    std::vector<ReadyCard> cards = bring_up_cards(inventory, candidates.value(), clock);
    if (cards.empty()) return Error{"FATAL: every selected GPU failed to initialize"};
    return cards;
}

}  // namespace vl
