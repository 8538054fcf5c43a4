// The status page: reads /summary every POLL_MS and /history whenever the miner has made a
// new report, and draws them. Every figure and name is put in as text, never as markup.
"use strict";

(() => {
    const POLL_MS = 2000;
    const FETCH_TIMEOUT_MS = 4000;
    const REPORT_SECONDS = 10;  // the reporter's interval: a new history point at least this often
    const CHART_SECONDS = 3600;
    const SERIES = 8;  // colour classes s0..s7 in app.css
    // Shares waiting this long for the pool's verdict turn the pool tile amber; the miner's own
    // judgement ("pool not answering: ...", at 30 s) turns it red.
    const SLOW_VERDICT_SECONDS = 10;
    const SVG = "http://www.w3.org/2000/svg";

    let summary = null;
    let history = null;
    let answeredAt = null;  // Date of the last complete answer
    let failing = false;

    const $ = (id) => document.getElementById(id);

    function element(tag, className, text) {
        const e = document.createElement(tag);
        if (className) e.className = className;
        if (text !== undefined) e.textContent = text;
        return e;
    }

    function svgElement(tag, attributes) {
        const e = document.createElementNS(SVG, tag);
        for (const [name, value] of Object.entries(attributes || {})) e.setAttribute(name, String(value));
        return e;
    }

    function setText(id, text) {
        const e = $(id);
        if (e.textContent !== text) e.textContent = text;
    }

    // A fact of the pool and job panel, which may be far longer than a column of the panel's
    // grid (a pool's error text, a job id): while it is longer than a line of the narrowest
    // column, it takes a row of the grid of its own (app.css).
    const FACT_CHARACTERS = 18;
    function setFact(id, text) {
        setText(id, text);
        $(id).parentElement.classList.toggle("long", text.length > FACT_CHARACTERS);
    }

    // Phrases joined by " · ", the lines breaking between them.
    function setPhrases(id, phrases) {
        putPhrases($(id), phrases);
    }

    // The node's text as phrases: a phrase moves to the next line whole (app.css), and the
    // separator stays with the phrase before it (after a no-break space), so that no line
    // begins with a "·" or holds nothing else.
    function putPhrases(node, phrases, separator) {
        const mark = (separator || " · ").trim();
        const between = mark ? "\u00a0" + mark : "";
        const parts = [];
        phrases.forEach((phrase, i) => {
            if (i > 0) parts.push(document.createTextNode(" "));
            parts.push(element("span", "phrase", i < phrases.length - 1 ? phrase + between : phrase));
        });
        node.replaceChildren(...parts);
        return node;
    }

    // --- numbers as text ---

    const grouped = new Intl.NumberFormat("en-US");

    function count(n) {
        return typeof n === "number" ? grouped.format(n) : "–";
    }

    // Nonces per second in the unit that keeps three figures: "21.3 MH/s", "4.52 GH/s".
    function rateText(perSecond) {
        if (typeof perSecond !== "number" || !isFinite(perSecond)) return "–";
        if (perSecond === 0) return "0 H/s";
        const units = ["H/s", "kH/s", "MH/s", "GH/s", "TH/s", "PH/s"];
        let value = perSecond;
        let unit = 0;
        while (Math.abs(value) >= 999.5 && unit < units.length - 1) {
            value /= 1000;
            unit += 1;
        }
        const digits = value < 9.995 ? 2 : value < 99.95 ? 1 : 0;
        return value.toFixed(digits) + " " + units[unit];
    }

    // Hashes per joule in the unit that keeps three figures: "0.52 MH/J", "37.4 MH/J".
    function efficiencyText(perJoule) {
        if (typeof perJoule !== "number" || !isFinite(perJoule)) return "–";
        return rateText(perJoule).replace("/s", "/J");
    }

    // The share of the pool's verdicts that were acceptances: "98.7 %"; none without a verdict.
    function acceptanceText(accepted, rejected) {
        const verdicts = accepted + rejected;
        if (!(verdicts > 0)) return null;
        const percent = (100 * accepted) / verdicts;
        return (percent === 100 ? "100" : percent.toFixed(1)) + " %";
    }

    function duration(seconds) {
        if (typeof seconds !== "number" || !isFinite(seconds) || seconds < 0) return "–";
        if (seconds < 60) return seconds.toFixed(seconds < 10 ? 1 : 0) + " s";
        const s = Math.floor(seconds);
        const d = Math.floor(s / 86400);
        const h = Math.floor((s % 86400) / 3600);
        const m = Math.floor((s % 3600) / 60);
        if (d > 0) return d + " d " + h + " h";
        if (h > 0) return h + " h " + m + " min";
        return m + " min " + (s % 60) + " s";
    }

    function clock(date) {
        return date.toLocaleTimeString([], { hour: "2-digit", minute: "2-digit", second: "2-digit", hourCycle: "h23" });
    }

    function fromUnix(seconds) {
        return new Date(seconds * 1000);
    }

    // --- fetching ---

    async function getJson(path) {
        const abort = new AbortController();
        const timer = setTimeout(() => abort.abort(), FETCH_TIMEOUT_MS);
        try {
            const response = await fetch(path, { cache: "no-store", signal: abort.signal });
            if (!response.ok) throw new Error(path + ": HTTP " + response.status);
            return await response.json();
        } finally {
            clearTimeout(timer);
        }
    }

    // A new report is due when the miner has run a report interval past the newest point (or it
    // restarted, its uptime below that point's).
    function historyDue(next) {
        if (!history) return true;
        const points = history.points;
        const newest = points.length ? points[points.length - 1].uptime_seconds : 0;
        return next.uptime_seconds >= newest + REPORT_SECONDS || next.uptime_seconds < newest;
    }

    async function poll() {
        try {
            const next = await getJson("/summary");
            if (historyDue(next)) history = await getJson("/history");
            summary = next;
            answeredAt = new Date();
            failing = false;
            draw();
        } catch (error) {
            failing = true;
            showOffline();
        }
        setTimeout(poll, POLL_MS);
    }

    // --- drawing ---

    function showOffline() {
        const banner = $("offline");
        let text = "The miner at " + location.host + " is not answering.";
        if (answeredAt) text += " Its last answer came at " + clock(answeredAt) + "; the figures below are from then.";
        banner.textContent = text;
        banner.hidden = false;
        $("figures").classList.add("stale");
        setText("updated", answeredAt ? "Not answering since " + clock(answeredAt) : "Not answering");
    }

    function draw() {
        $("offline").hidden = true;
        $("figures").classList.remove("stale");
        drawTotals();
        drawPool();
        drawCards();
        drawChart();
        setText("updated", "Updated " + clock(answeredAt));
    }

    function drawTotals() {
        const s = summary;
        const t = s.totals;
        document.title = rateText(t.rates["10s"]) + " · vl-gpu-miner";
        setText("version", s.version);
        const benchmark = s.options.benchmark_seconds;
        setText("worker", benchmark ? "benchmark of " + benchmark + " s, no pool" : s.worker);
        setText("total-rate", rateText(t.rates["10s"]));
        setPhrases("total-rate-long", ["1 min " + rateText(t.rates["60s"]), "15 min " + rateText(t.rates["15min"])]);
        setText("total-accepted", count(t.accepted));
        const acceptance = acceptanceText(t.accepted, t.rejected);
        setPhrases("total-submitted", ["of " + count(t.submitted) + " submitted"].concat(
            acceptance ? [acceptance + " of verdicts"] : [],
            t.unanswered > 0 ? [count(t.unanswered) + " awaiting a verdict"] : [],
            t.lost_unanswered > 0 ? [count(t.lost_unanswered) + " never answered"] : []));
        setText("total-rejected", count(t.rejected));
        setPhrases("total-other", [count(t.low_difficulty_rejects) + " low difficulty",
            count(t.cpu_filtered) + " CPU-filtered", count(t.dropped) + " dropped"]);
        $("total-rejected").className = "big" + (t.rejected > 0 ? " bad" : "");
        drawCardCount();
        drawEfficiency();
    }

    // "gpu1 recovering since 14:02:11", "gpu2 lost", "gpu0 paused": a card that does not mine.
    function downText(card) {
        const since = card.recovery && card.recovery.since ? " since " + clock(fromUnix(card.recovery.since)) : "";
        return "gpu" + card.index + " " + card.state + since;
    }

    // Up top, how many cards mine: green when all do, amber while some card is down beside
    // those that mine, red when none mines; the cards that do not are named.
    function drawCardCount() {
        const cards = summary.cards;
        const mining = cards.filter((c) => c.state === "mining").length;
        const tone = mining === cards.length ? "good" : mining === 0 ? "bad" : "warn";
        setText("cards-mining", mining + " of " + cards.length + " cards mining");
        $("cards-mining").className = "big " + tone;
        $("cards-tile").className = "tile" + (tone === "good" ? "" : " " + tone);
        const down = cards.filter((c) => c.state !== "mining").map(downText);
        setPhrases("cards-down", down.length ? down : [cards.length === 1 ? "the card mines" : "every card mines"]);
    }

    // The rig's hashes per joule over its cards with a power reading; no figure without one.
    function drawEfficiency() {
        const t = summary.totals;
        const measured = summary.cards.filter((c) => c.health && c.health.power_watts > 0).length;
        setText("total-efficiency", t.hashes_per_joule === null ? "–" : efficiencyText(t.hashes_per_joule));
        if (t.power_watts === null) {
            setText("total-power", "no card reads its power");
            return;
        }
        const over = measured === summary.cards.length ? (measured === 1 ? "the card" : "all " + measured + " cards")
            : measured + " of " + summary.cards.length + " cards";
        setPhrases("total-power", [t.power_watts.toFixed(0) + " W", over]);
    }

    // "12 shares without a verdict for 41 s".
    function unansweredText(p) {
        const n = p.unanswered_shares;
        return count(n) + (n === 1 ? " share" : " shares") + " without a verdict for " +
            Math.floor(p.unanswered_seconds) + " s";
    }

    // The pool tile: connected and working, or what is wrong (a refused worker, a pool that
    // leaves the miner waiting or stopped answering its shares) rather than a green "Connected"
    // over cards with nothing to do. The tone is good, warn or bad.
    function poolTile(p) {
        const benchmark = summary.options.benchmark_seconds;
        if (benchmark) return ["None", "a benchmark of " + benchmark + " s", "good"];
        const since = p.since ? "since " + clock(fromUnix(p.since)) : "never connected";
        if (!p.connected) return ["Disconnected", since, "bad"];
        if (p.authorization === "refused") return ["Worker refused", p.refusal, "bad"];
        if (p.state.startsWith("pool not answering:")) return ["Not answering", unansweredText(p), "bad"];
        if (p.awaiting === "job") return ["No job", "connected, no job for " + Math.floor(p.awaiting_seconds) + " s", "bad"];
        if (p.awaiting) return ["No answer", "connected, no answer for " + Math.floor(p.awaiting_seconds) + " s", "bad"];
        if (p.unanswered_shares > 0 && p.unanswered_seconds >= SLOW_VERDICT_SECONDS) {
            return ["Slow to answer", unansweredText(p), "warn"];
        }
        return ["Connected", since, "good"];
    }

    function drawPool() {
        const p = summary.pool;
        const [state, detail, tone] = poolTile(p);
        setText("pool-state", state);
        $("pool-state").className = "big " + tone;
        setText("pool-since", detail);
        setFact("pool-address", summary.options.benchmark_seconds ? "none" : p.host + ":" + p.port);
        setFact("pool-connections", count(p.connections));
        setFact("pool-error", p.last_error === null ? "none"
            : p.last_error + (p.last_error_detail ? " (" + p.last_error_detail + ")" : ""));
        const job = summary.job;
        setFact("job-id", job ? job.id : "none");
        setFact("job-height", job && job.height !== null ? count(job.height) : "–");
        setFact("job-age", job ? duration(job.age_seconds) : "–");
        setFact("uptime", duration(summary.uptime_seconds));
    }

    // "64 °C", "(hotspot 78 °C)": the phrases of a card's temperature.
    function temperaturePhrases(h) {
        if (!h) return ["–"];
        const main = h.temperature_celsius !== null ? h.temperature_celsius.toFixed(0) + " °C" : null;
        const parts = main ? [main] : [];
        if (h.junction_celsius !== null) {
            const hotspot = "hotspot " + h.junction_celsius.toFixed(0) + " °C";
            parts.push(main ? "(" + hotspot + ")" : hotspot);
        }
        return parts.length ? parts : ["–"];
    }

    function fanPhrases(h) {
        if (!h || (h.fan_percent === null && h.fan_rpm === null)) return ["–"];
        const parts = [];
        if (h.fan_percent !== null) parts.push(h.fan_percent.toFixed(0) + " %");
        if (h.fan_rpm !== null) parts.push(count(h.fan_rpm) + " RPM");
        return parts;
    }

    function powerText(h) {
        return h && h.power_watts !== null ? h.power_watts.toFixed(0) + " W" : "–";
    }

    // A recovering card: what failed it, its last attempt's error, when the next attempt comes. A
    // blocked one: how long its share has waited to be sent.
    function recoveryLines(card) {
        if (card.state === "blocked") {
            return ["its share has waited " + duration(card.send_wait_seconds) + " to be sent: the pool is not reading"];
        }
        const r = card.recovery;
        if (!r) return [];
        const lines = [r.reason];
        if (r.last_error !== null) {
            lines.push("attempt " + r.failed_attempts + " failed: " + r.last_error);
        }
        if (card.state === "recovering") {
            if (r.next_attempt === null) {
                lines.push("opening it again now");
            } else {
                const wait = r.next_attempt - Date.now() / 1000;
                lines.push(wait > 0.5 ? "next attempt in " + duration(wait) + ", at " + clock(fromUnix(r.next_attempt))
                    : "next attempt due now");
            }
        }
        return lines;
    }

    function cell(row, label, className) {
        const td = element("td", className);
        td.setAttribute("data-label", label);
        row.appendChild(td);
        return td;
    }

    function drawCards() {
        const body = $("cards").tBodies[0];
        const rows = summary.cards.map((card) => {
            const row = element("tr");
            row.setAttribute("data-card", String(card.index));
            const who = cell(row, "Card", "card-cell");
            const name = element("div", "card-name");
            name.appendChild(element("span", "dot s" + (card.index % SERIES)));
            name.appendChild(element("span", "name", "gpu" + card.index + " " + card.name));
            who.appendChild(name);
            who.appendChild(element("div", "card-pci",
                card.pci_address === null ? "no PCI address" : "PCI " + card.pci_address));
            if (card.kernel_form) {
                who.appendChild(element("div", "card-pci card-kernel", "kernel " + card.kernel_form));
            }
            const state = cell(row, "State", "state-cell").appendChild(element("div", "lines"));
            state.appendChild(element("span", "state state-" + card.state, card.state));
            state.appendChild(element("div", "muted failures", count(card.failures) + " failed · " +
                count(card.recoveries) + " recovered"));
            for (const line of recoveryLines(card)) state.appendChild(element("div", "recovery", line));
            cell(row, "Rate", "num rate-cell").textContent = rateText(card.rates["10s"]);
            // In one element each: a phone's row lays a cell's children out side by side.
            putPhrases(cell(row, "Temperature", "num wraps").appendChild(element("span")),
                temperaturePhrases(card.health), " ");
            putPhrases(cell(row, "Fan", "num wraps").appendChild(element("span")), fanPhrases(card.health));
            cell(row, "Power", "num").textContent = powerText(card.health);
            cell(row, "Efficiency", "num efficiency-cell").textContent = efficiencyText(card.hashes_per_joule);
            const shares = cell(row, "Shares", "num wraps").appendChild(element("div", "lines"));
            shares.appendChild(putPhrases(element("div"), [count(card.accepted) + " accepted", count(card.rejected) + " rejected"]));
            const acceptance = acceptanceText(card.accepted, card.rejected);
            shares.appendChild(putPhrases(element("div", "muted acceptance"), ["of " + count(card.submitted),
                acceptance ? acceptance + " accepted" : "no verdict yet"]));
            return row;
        });
        body.replaceChildren(...rows);
        fitCards();
    }

    // The cards as a table while its columns fit its panel, else stacked (app.css): the
    // table's narrowest layout is measured as it is, with its figures and at this width.
    function fitCards() {
        const table = $("cards");
        const box = table.parentElement;
        table.classList.remove("stacked");
        if (box.scrollWidth > box.clientWidth) table.classList.add("stacked");
    }

    // A round step for about `lines` grid lines up to `top`.
    function niceStep(top, lines) {
        const raw = top / lines;
        const power = Math.pow(10, Math.floor(Math.log10(raw)));
        for (const m of [1, 2, 2.5, 5, 10]) {
            if (m * power >= raw) return m * power;
        }
        return 10 * power;
    }

    // The unit a rate axis reads in, from its largest value.
    function rateUnit(top) {
        const units = [[1e15, "PH/s"], [1e12, "TH/s"], [1e9, "GH/s"], [1e6, "MH/s"], [1e3, "kH/s"]];
        for (const [scale, name] of units) {
            if (top >= scale) return [scale, name];
        }
        return [1, "H/s"];
    }

    // The width of a label in the charts' axis font (an axis's unit in bold), to leave the
    // label room beside the plot.
    let measuring = null;
    function labelWidth(text, bold) {
        if (!measuring) measuring = document.createElement("canvas").getContext("2d");
        measuring.font = (bold ? "600 " : "") + "11px " + getComputedStyle(document.body).fontFamily;
        return Math.ceil(measuring.measureText(text).width);
    }

    function drawLegend(id, cards, extra) {
        const items = cards.map((card) => {
            const li = element("li", "s" + (card.index % SERIES));
            li.appendChild(element("span", "swatch"));
            li.appendChild(element("span", "", "gpu" + card.index + " " + card.name));
            return li;
        });
        if (extra) items.push(extra);
        $(id).replaceChildren(...items);
    }

    // The time the charts span: every point, an hour at most (what /history holds), and one
    // report interval at least, so that a first point is not alone on a line of no width.
    function timeSpan(points) {
        const end = points[points.length - 1].time;
        const start = Math.min(end - REPORT_SECONDS, Math.max(points[0].time, end - CHART_SECONDS));
        return [start, end];
    }

    // A time line and a clock label at round times, as close as the labels leave room for.
    const TIME_SPACINGS = [10, 15, 30, 60, 120, 300, 600, 900, 1200, 1800, 3600];

    function timeLabel(t, spacing) {
        const fields = { hour: "2-digit", minute: "2-digit", hourCycle: "h23" };
        if (spacing < 60) fields.second = "2-digit";
        return fromUnix(t).toLocaleTimeString([], fields);
    }

    // One chart: its frame (the time axis below, a value axis on the left with its unit above
    // it, grid lines), drawn into an SVG the caller adds its marks to. left: {top, step, scale,
    // unit, floor}; right (optional): {top, step, title}. Every label is measured and the plot
    // made narrower for it, so that none reaches past the chart's edges.
    function chartFrame(id, label, points, width, height, left, right) {
        const [start, end] = timeSpan(points);
        const bottom = left.floor || 0;
        const leftLabels = [];
        for (let v = bottom; v <= left.top + left.step / 2; v += left.step) {
            leftLabels.push([v, v === 0 ? "0" : String(+(v / left.scale).toPrecision(3))]);
        }
        const rightLabels = [];
        if (right) {
            for (let v = right.step; v <= right.top + right.step / 2; v += right.step) rightLabels.push([v, grouped.format(v)]);
        }
        const widest = (labels) => Math.max(0, ...labels.map(([, text]) => labelWidth(text)));
        const m = {
            left: Math.max(widest(leftLabels) + 12, labelWidth(left.unit, true) + 10),
            right: right ? Math.max(widest(rightLabels) + 12, labelWidth(right.title, true) + 10) : 16,
            top: 24,
            bottom: 26,
        };
        const plotW = width - m.left - m.right;
        const plotH = height - m.top - m.bottom;
        const frame = {
            m, plotW, plotH, start, end,
            x: (t) => m.left + ((t - start) / (end - start)) * plotW,
            y: (v) => m.top + plotH - ((v - bottom) / (left.top - bottom)) * plotH,
            yRight: (v) => m.top + plotH - (v / right.top) * plotH,
        };
        const svg = svgElement("svg", { viewBox: "0 0 " + width + " " + height, role: "img", id: id, "aria-label": label });
        const grid = svgElement("g", { class: "grid" });
        const axis = svgElement("g", { class: "axis" });
        const text = (x, y, className, content) => {
            const t = svgElement("text", className ? { x: x, y: y, class: className } : { x: x, y: y });
            t.textContent = content;
            axis.appendChild(t);
        };
        for (const [v, shown] of leftLabels) {
            grid.appendChild(svgElement("line", { x1: m.left, x2: width - m.right, y1: frame.y(v), y2: frame.y(v) }));
            text(m.left - 6, frame.y(v) + 4, "right", shown);
        }
        text(m.left - 6, m.top - 10, "right unit", left.unit);
        if (right) {
            for (const [v, shown] of rightLabels) text(width - m.right + 6, frame.yRight(v) + 4, "", shown);
            text(width - m.right + 6, m.top - 10, "unit", right.title);
        }
        const spacing = TIME_SPACINGS.find((s) => (s / (end - start)) * plotW >= (s < 60 ? 72 : 56)) || 3600;
        const half = labelWidth(timeLabel(end, spacing)) / 2;
        for (let t = Math.ceil(start / spacing) * spacing; t <= end; t += spacing) {
            grid.appendChild(svgElement("line", { x1: frame.x(t), x2: frame.x(t), y1: m.top, y2: m.top + plotH }));
            // Near an edge the label moves in rather than past it.
            const at = Math.min(width - half - 1, Math.max(half + 1, frame.x(t)));
            text(at, height - 8, "mid", timeLabel(t, spacing));
        }
        svg.appendChild(grid);
        frame.svg = svg;
        frame.finish = () => svg.appendChild(axis);  // the labels above the marks
        return frame;
    }

    // Each card's line of `value(cardPoint)`, skipping the points where it has none.
    function drawLines(frame, points, cardCount, value) {
        for (let k = 0; k < cardCount; k++) {
            const series = "s" + (k % SERIES);
            const line = [];
            let last = null;
            for (const p of points) {
                const v = value(p.cards[k]);
                if (typeof v !== "number" || !isFinite(v)) continue;
                line.push(frame.x(p.time).toFixed(1) + "," + frame.y(v).toFixed(1));
                last = [p.time, v];
            }
            if (!last) continue;
            frame.svg.appendChild(svgElement("polyline", { class: "rate " + series, "data-card": k, points: line.join(" ") }));
            frame.svg.appendChild(svgElement("circle", { class: series, r: 3, cx: frame.x(last[0]), cy: frame.y(last[1]) }));
        }
    }

    function chartSize(box) {
        const width = Math.max(280, Math.round(box.clientWidth || 600));
        return [width, width < 600 ? 220 : 300];
    }

    function drawChart() {
        const box = $("chart-box");
        const points = history ? history.points : [];
        const shareItem = element("li");
        shareItem.appendChild(element("span", "swatch share"));
        shareItem.appendChild(element("span", "", "accepted shares per report (right scale)"));
        drawLegend("legend", summary.cards, shareItem);
        drawTemperatureChart(points);
        if (points.length === 0) {
            setText("chart-title", "Hash rate");
            box.replaceChildren(element("p", "empty", "The chart begins with the miner's first report, " +
                REPORT_SECONDS + " s after its cards start."));
            return;
        }
        const [width, height] = chartSize(box);
        const cardCount = points[0].cards.length;
        let top = 0;
        for (const p of points) for (const c of p.cards) top = Math.max(top, c.rate);
        const step = niceStep(top > 0 ? top : 1, 4);
        const yTop = Math.max(step, Math.ceil(top / step) * step);
        const [scale, unit] = rateUnit(yTop);

        // Accepted shares per report: the growth of the total since the point before.
        const shares = [];
        for (let i = 1; i < points.length; i++) {
            shares.push(Math.max(0, points[i].accepted - points[i - 1].accepted));
        }
        const mostShares = Math.max(1, ...shares);
        const shareStep = Math.max(1, niceStep(mostShares, 4));  // whole shares
        const shareTop = Math.ceil(mostShares / shareStep) * shareStep;

        const frame = chartFrame("chart", "Hash rate of each card and accepted shares, " + spanText(points),
            points, width, height, { top: yTop, step: step, scale: scale, unit: unit },
            { top: shareTop, step: shareStep, title: "shares" });
        setText("chart-title", "Hash rate, " + spanText(points));
        const bars = svgElement("g", { class: "shares" });
        for (let i = 1; i < points.length; i++) {
            const left = frame.x(points[i - 1].time);
            const h = (shares[i - 1] / shareTop) * frame.plotH;
            bars.appendChild(svgElement("rect", {
                class: "share", x: left + 0.5, y: frame.m.top + frame.plotH - h,
                width: Math.max(1, frame.x(points[i].time) - left - 1), height: h,
            }));
        }
        frame.svg.appendChild(bars);
        drawLines(frame, points, cardCount, (c) => c.rate);
        frame.finish();
        box.replaceChildren(frame.svg);
    }

    // "the last hour", or for a younger run "since 14:02 (12 min)".
    function spanText(points) {
        const [start, end] = timeSpan(points);
        if (end - start >= CHART_SECONDS - REPORT_SECONDS) return "the last hour";
        return "since " + timeLabel(points[0].time, 60) + " (" + duration(end - points[0].time) + ")";
    }

    // The cards' temperatures over the same time, when any card has had a reading.
    function drawTemperatureChart(points) {
        const panel = $("temperature-panel");
        let low = Infinity;
        let high = -Infinity;
        for (const p of points) {
            for (const c of p.cards) {
                if (typeof c.temperature_celsius !== "number") continue;
                low = Math.min(low, c.temperature_celsius);
                high = Math.max(high, c.temperature_celsius);
            }
        }
        if (!(high >= low)) {
            panel.hidden = true;
            return;
        }
        panel.hidden = false;
        const box = $("temperature-box");
        const [width, fullHeight] = chartSize(box);
        const height = Math.round(fullHeight * 0.7);
        const step = niceStep(Math.max(high - low, 10), 3);  // whole degrees, 5 or more
        const floor = Math.max(0, Math.floor((low - step / 2) / step) * step);
        const top = Math.max(floor + step, Math.ceil((high + step / 2) / step) * step);
        const frame = chartFrame("temperature-chart", "Temperature of each card with a reading, " + spanText(points),
            points, width, height, { top: top, step: step, scale: 1, unit: "°C", floor: floor });
        setText("temperature-title", "Temperature, " + spanText(points));
        drawLines(frame, points, points[0].cards.length, (c) => c.temperature_celsius);
        frame.finish();
        box.replaceChildren(frame.svg);
        const read = summary.cards.filter((card) => points.some((p) => p.cards[card.index] &&
            typeof p.cards[card.index].temperature_celsius === "number"));
        drawLegend("temperature-legend", read);
    }

    let resizeTimer = null;
    window.addEventListener("resize", () => {
        fitCards();
        clearTimeout(resizeTimer);
        resizeTimer = setTimeout(() => { if (summary) drawChart(); }, 150);
    });

    poll();
})();
