// The longest texts and figures the miner can show, fed to the status page so that its layout
// is tried against them on every run rather than against whatever the run's data happened to
// be. The script runs in the tab before the page's own: every /summary and /history the page
// reads from the miner comes to it with those values in place of the miner's. Three cards:
// gpu0 mining under a driver's longest name (255 bytes, one long unbroken run in it) and the
// longest kernel form, gpu1 lost and gpu2 recovering, each with the longest failure texts the
// cards' code writes, six- and seven-digit counts everywhere, and a pool's text (its refusal,
// an error's detail, a job id) as one long token, as a hostile pool may send it.
#pragma once

namespace vl::test {

inline constexpr const char* LONGEST_TEXTS_SCRIPT = R"js((() => {
    "use strict";
    const fromMiner = window.fetch.bind(window);
    const peerToken = (n) => "0123456789abcdef".repeat(Math.ceil(n / 16)).slice(0, n);
    const NAMES = [
        "AMD Radeon RX 7900 XTX (RADV NAVI31) " + "W".repeat(100) + " " + "M".repeat(117),
        "NVIDIA GeForce RTX 4090 Laptop GPU",
        "Intel(R) Arc(tm) A770 Graphics (DG2)",
    ];
    const STATES = ["mining", "lost", "recovering"];
    const FORMS = ["software form with 16-bit types", "GPU form with 64-bit rotations", "GPU form"];
    const UPTIME_ADDED = 99 * 86400 + 23 * 3600 + 59 * 60;  // "99 d 23 h"
    const down = Math.floor(Date.now() / 1000) - 86000;  // "since" a time of day
    const recovery = (k) => k === 1 ? {
        reason: "device lost: vkWaitForFences: VK_ERROR_DEVICE_LOST", since: down,
        last_error: "self-check FAILED: vkCreateDescriptorSetLayout: VK_ERROR_OUT_OF_DEVICE_MEMORY",
        failed_attempts: 999999, next_attempt: null,
    } : k === 2 ? {
        reason: "device hung: the card did not complete its work within 10.0 s", since: down,
        last_error: "GPU device init failed: no host-visible coherent memory type for the kernel's buffers",
        failed_attempts: 999999, next_attempt: Math.floor(Date.now() / 1000) + 3599.5,
    } : null;
    const health = (k) => k === 1 ? null : {temperature_celsius: 105, junction_celsius: 118,
        power_watts: 1234, fan_percent: 100, fan_rpm: 12345};

    function widenCard(card, k) {
        const rate = k === 0 ? 99.94e9 : 0;
        Object.assign(card, {name: NAMES[k % 3], state: STATES[k % 3], kernel_form: FORMS[k % 3],
            rates: {"10s": rate, "60s": rate, "15min": rate},
            submitted: 999999, accepted: 888888, rejected: 111111, failures: 999999, recoveries: 999998,
            health: health(k % 3), hashes_per_joule: k === 0 ? 99.94e6 : null, recovery: recovery(k % 3)});
        if (k % 3 === 1) card.pci_address = null;
        return card;
    }

    function widenSummary(s) {
        s.worker = s.worker.split(".")[0] + "." + "rig-".repeat(40);
        s.uptime_seconds += UPTIME_ADDED;
        Object.assign(s.pool, {connected: true, connections: 999999, authorization: "refused",
            refusal: "unknown worker " + peerToken(300), awaiting: null,
            last_error: "EOF during a read of the pool's line", last_error_detail: peerToken(300)});
        s.job = {id: peerToken(256), height: 999999999, zero_bits: 32, received: Date.now() / 1000,
            age_seconds: 86399};
        Object.assign(s.totals, {rates: {"10s": 99.94e9, "60s": 99.94e9, "15min": 99.94e9},
            submitted: 9999999, accepted: 8888888, rejected: 1111111, low_difficulty_rejects: 999999,
            cpu_filtered: 999999, dropped: 999999, power_watts: 12345, hashes_per_joule: 99.94e6});
        s.cards.forEach(widenCard);
        return s;
    }

    // Six-digit share counts a report and the same three cards in every point.
    function widenHistory(h) {
        h.points.forEach((p, i) => {
            p.uptime_seconds += UPTIME_ADDED;
            p.accepted = 888888 * (i + 1);
            p.rejected = 111111 * (i + 1);
            p.cards.forEach((c, k) => Object.assign(c, {state: STATES[k % 3],
                rate: k === 0 ? 99.94e9 - 1e8 * (i % 7) : 0, hashes_per_joule: k === 0 ? 99.94e6 : null,
                temperature_celsius: k % 3 === 1 ? null : 105 - 10 * (k % 3) - (i % 3)}));
        });
        return h;
    }

    const WIDEN = {"/summary": widenSummary, "/history": widenHistory};
    window.fetch = async (input, init) => {
        const response = await fromMiner(input, init);
        const widen = WIDEN[new URL(String(input), location.href).pathname];
        if (!widen || !response.ok) return response;
        const body = JSON.stringify(widen(await response.json()));
        return new Response(body, {status: 200, headers: {"Content-Type": "application/json"}});
    };
})();)js";

}  // namespace vl::test
