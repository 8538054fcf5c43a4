// The documents the status endpoint keeps (DocumentCache) against a card's counters: a change of
// any counter of the list renders /summary and /metrics anew at once, except the counters that
// move with every batch (nonces), which a kept document may show up to MAX_AGE late.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "api/api_server.h"
#include "net/listen.h"

namespace vl {
namespace {

using json = nlohmann::json;

// The sample line of card 1 ("card b") for the counter, as /metrics writes it.
std::string card_b_sample(const CardCounterEntry& entry, std::uint64_t value) {
    std::string line = "\n";
    line += entry.metric.name;
    line += R"({card="1",name="card b")";
    if (!entry.metric.label.empty()) {
        line += ',';
        line += entry.metric.label;
        line += "=\"";
        line += entry.name;
        line += '"';
    }
    line += "} ";
    line += std::to_string(value);
    line += '\n';
    return line;
}

TEST(KeptDocuments, EveryCardCounterThatChangesIsShownAtOnce) {
    MinerStatus status("w.rig", "d.devfee", {"card a", "card b"});
    auto listening = listen_tcp("127.0.0.1", 0);
    ASSERT_TRUE(listening) << listening.error().message;
    auto server = ApiServer::start(std::move(listening).value(), status, ApiIdentity{"1.1", "a/1"});
    ASSERT_TRUE(server) << server.error().message;
    const auto card_b = [&] {
        return json::parse(server.value()->answer("GET", "/summary").body)["cards"][1];
    };
    std::uint64_t value = 0;
    for (const CardCounterEntry& entry : CARD_COUNTERS) {
        if (entry.moves_constantly) continue;
        SCOPED_TRACE(std::string(entry.name));
        const std::string name(entry.name);
        EXPECT_EQ(card_b()[name], 0u);  // rendered and kept from here on
        const std::string kept_metrics = server.value()->answer("GET", "/metrics").body;
        value += 7;
        status.card(1)[entry.counter].store(value);
        EXPECT_EQ(card_b()[name], value);
        EXPECT_EQ(card_b()["index"], 1);
        if (entry.metric.name.empty()) continue;
        EXPECT_NE(kept_metrics.find(card_b_sample(entry, 0)), std::string::npos) << kept_metrics;
        const std::string metrics = server.value()->answer("GET", "/metrics").body;
        EXPECT_NE(metrics.find(card_b_sample(entry, value)), std::string::npos) << metrics;
    }
}

}  // namespace
}  // namespace vl
