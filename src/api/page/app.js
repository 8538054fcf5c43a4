// The status page: reads /summary every POLL_MS and /history whenever the miner has made a
// new report, and draws them. Every figure and name is put in as text, never as markup.
"use strict";

(() => {
    const POLL_MS = 2000;
    const FETCH_TIMEOUT_MS = 4000;
    const REPORT_SECONDS = 10;  // the reporter's interval: a new history point at least this often
    const CHART_SECONDS = 3600;
    const SERIES = 8;  // colour classes s0..s7 in app.css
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

    // Phrases joined by " · ", each kept on one line.
    function setPhrases(id, phrases) {
        const parts = [];
        phrases.forEach((phrase, i) => {
            if (i > 0) parts.push(document.createTextNode(" · "));
            parts.push(element("span", "phrase", phrase));
        });
        $(id).replaceChildren(...parts);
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
        setText("worker", s.worker);
        setText("total-rate", rateText(t.rates["10s"]));
        setPhrases("total-rate-long", ["1 min " + rateText(t.rates["60s"]), "15 min " + rateText(t.rates["15min"])]);
        setText("total-accepted", count(t.accepted));
        setText("total-submitted", "of " + count(t.submitted) + " submitted");
        setText("total-rejected", count(t.rejected));
        setPhrases("total-other", [count(t.low_difficulty_rejects) + " low difficulty",
            count(t.cpu_filtered) + " CPU-filtered", count(t.dropped) + " dropped"]);
        $("total-rejected").className = "big" + (t.rejected > 0 ? " bad" : "");
    }

    // The pool tile: connected and working, or what is wrong (a refused worker, a pool that
    // leaves the miner waiting) rather than a green "Connected" over cards with nothing to do.
    function poolTile(p) {
        const since = p.since ? "since " + clock(fromUnix(p.since)) : "never connected";
        if (!p.connected) return ["Disconnected", since, false];
        if (p.authorization === "refused") return ["Worker refused", p.refusal, false];
        if (p.awaiting === "job") return ["No job", "connected, no job for " + Math.floor(p.awaiting_seconds) + " s", false];
        if (p.awaiting) return ["No answer", "connected, no answer for " + Math.floor(p.awaiting_seconds) + " s", false];
        return ["Connected", since, true];
    }

    function drawPool() {
        const p = summary.pool;
        const [state, detail, good] = poolTile(p);
        setText("pool-state", state);
        $("pool-state").className = "big " + (good ? "good" : "bad");
        setText("pool-since", detail);
        setText("pool-address", p.host + ":" + p.port);
        setText("pool-connections", count(p.connections));
        setText("pool-error", p.last_error === null ? "none"
            : p.last_error + (p.last_error_detail ? " (" + p.last_error_detail + ")" : ""));
        const job = summary.job;
        setText("job-id", job ? job.id : "none");
        setText("job-height", job && job.height !== null ? count(job.height) : "–");
        setText("job-age", job ? duration(job.age_seconds) : "–");
        setText("uptime", duration(summary.uptime_seconds));
    }

    function temperatureText(h) {
        if (!h) return "–";
        let text = h.temperature_celsius !== null ? h.temperature_celsius.toFixed(0) + " °C" : "";
        if (h.junction_celsius !== null) {
            text += (text ? " (hotspot " : "hotspot ") + h.junction_celsius.toFixed(0) + " °C" + (text ? ")" : "");
        }
        return text || "–";
    }

    function fanText(h) {
        if (!h || (h.fan_percent === null && h.fan_rpm === null)) return "–";
        const parts = [];
        if (h.fan_percent !== null) parts.push(h.fan_percent.toFixed(0) + " %");
        if (h.fan_rpm !== null) parts.push(count(h.fan_rpm) + " RPM");
        return parts.join(" · ");
    }

    function powerText(h) {
        return h && h.power_watts !== null ? h.power_watts.toFixed(0) + " W" : "–";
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
            cell(row, "State").appendChild(element("span", "state state-" + card.state, card.state));
            cell(row, "Rate", "num rate-cell").textContent = rateText(card.rates["10s"]);
            cell(row, "Temperature", "num").textContent = temperatureText(card.health);
            cell(row, "Fan", "num").textContent = fanText(card.health);
            cell(row, "Power", "num").textContent = powerText(card.health);
            cell(row, "Shares", "num").textContent = count(card.accepted) + " accepted · " + count(card.rejected) +
                " rejected of " + count(card.submitted);
            return row;
        });
        body.replaceChildren(...rows);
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

    function drawLegend(cards) {
        const items = cards.map((card) => {
            const li = element("li", "s" + (card.index % SERIES));
            li.appendChild(element("span", "swatch"));
            li.appendChild(element("span", "", "gpu" + card.index + " " + card.name));
            return li;
        });
        const shares = element("li");
        shares.appendChild(element("span", "swatch share"));
        shares.appendChild(element("span", "", "accepted shares per report (right scale)"));
        items.push(shares);
        $("legend").replaceChildren(...items);
    }

    function drawChart() {
        const box = $("chart-box");
        const points = history ? history.points : [];
        drawLegend(summary.cards);
        if (points.length === 0) {
            box.replaceChildren(element("p", "empty", "The chart begins with the miner's first report, " +
                REPORT_SECONDS + " s after its cards start."));
            return;
        }
        const width = Math.max(280, Math.round(box.clientWidth || 600));
        const height = width < 600 ? 220 : 300;
        const m = { left: 54, right: 40, top: 12, bottom: 26 };
        const plotW = width - m.left - m.right;
        const plotH = height - m.top - m.bottom;
        const end = points[points.length - 1].time;
        const start = Math.min(end - CHART_SECONDS, points[0].time);  // every point, an hour at least
        const x = (t) => m.left + ((t - start) / (end - start)) * plotW;

        const cardCount = points[0].cards.length;
        let top = 0;
        for (const p of points) for (const c of p.cards) top = Math.max(top, c.rate);
        const step = niceStep(top > 0 ? top : 1, 4);
        const yTop = Math.max(step, Math.ceil(top / step) * step);
        const y = (rate) => m.top + plotH - (rate / yTop) * plotH;
        const [scale, unit] = rateUnit(yTop);

        // Accepted shares per report: the growth of the total since the point before.
        const shares = [];
        for (let i = 1; i < points.length; i++) {
            shares.push(Math.max(0, points[i].accepted - points[i - 1].accepted));
        }
        const mostShares = Math.max(1, ...shares);
        const shareStep = Math.max(1, niceStep(mostShares, 4));  // whole shares
        const shareTop = Math.ceil(mostShares / shareStep) * shareStep;

        const svg = svgElement("svg", {
            viewBox: "0 0 " + width + " " + height, role: "img", id: "chart",
            "aria-label": "Hash rate of each card and accepted shares over the last hour",
        });
        const grid = svgElement("g", { class: "grid" });
        const axis = svgElement("g", { class: "axis" });
        for (let v = 0; v <= yTop + step / 2; v += step) {
            grid.appendChild(svgElement("line", { x1: m.left, x2: width - m.right, y1: y(v), y2: y(v) }));
            const label = svgElement("text", { x: m.left - 6, y: y(v) + 4, class: "right" });
            label.textContent = v === 0 ? "0" : +(v / scale).toPrecision(3) + (v + step > yTop + step / 2 ? " " + unit : "");
            axis.appendChild(label);
        }
        for (let v = shareStep; v <= shareTop + shareStep / 2; v += shareStep) {
            const label = svgElement("text", { x: width - m.right + 6, y: m.top + plotH - (v / shareTop) * plotH + 4 });
            label.textContent = grouped.format(v);
            axis.appendChild(label);
        }
        // A line and a clock time every 10, 15, 20 or 30 minutes, whichever leaves room for the
        // labels.
        const spacing = [600, 900, 1200, 1800, 3600].find((s) => (s / (end - start)) * plotW >= 56) || 3600;
        for (let t = Math.ceil(start / spacing) * spacing; t <= end; t += spacing) {
            grid.appendChild(svgElement("line", { x1: x(t), x2: x(t), y1: m.top, y2: m.top + plotH }));
            const label = svgElement("text", { x: x(t), y: height - 8, class: "mid" });
            label.textContent = fromUnix(t).toLocaleTimeString([], { hour: "2-digit", minute: "2-digit", hourCycle: "h23" });
            axis.appendChild(label);
        }
        svg.appendChild(grid);

        const bars = svgElement("g", { class: "shares" });
        for (let i = 1; i < points.length; i++) {
            const left = x(points[i - 1].time);
            const h = (shares[i - 1] / shareTop) * plotH;
            bars.appendChild(svgElement("rect", {
                class: "share", x: left + 0.5, y: m.top + plotH - h,
                width: Math.max(1, x(points[i].time) - left - 1), height: h,
            }));
        }
        svg.appendChild(bars);

        for (let k = 0; k < cardCount; k++) {
            const series = "s" + (k % SERIES);
            const line = points.map((p) => x(p.time).toFixed(1) + "," + y(p.cards[k].rate).toFixed(1)).join(" ");
            svg.appendChild(svgElement("polyline", { class: "rate " + series, "data-card": k, points: line }));
            const last = points[points.length - 1];
            svg.appendChild(svgElement("circle", { class: series, r: 3, cx: x(last.time), cy: y(last.cards[k].rate) }));
        }
        svg.appendChild(axis);
        box.replaceChildren(svg);
    }

    let resizeTimer = null;
    window.addEventListener("resize", () => {
        clearTimeout(resizeTimer);
        resizeTimer = setTimeout(() => { if (summary) drawChart(); }, 150);
    });

    poll();
})();
