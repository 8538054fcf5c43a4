#!/usr/bin/env bash
# A stand-in for HiveOS (the project's own, not HiveOS's code): what HiveOS's custom-miner
# installer, its miner wrapper, its "miner log" and its agent do with a custom miner, as read in
# HiveOS's public Linux scripts, with the variables they set. scripts/mining-os-check.sh runs it
# in the Debian 11 root, where /stand-in holds it, the "download server" (/stand-in/server) and
# the stand-in of HiveOS's message command (/stand-in/bin/message, hiveos-message.sh).
#
#   hiveos-stand-in.sh install URL [-f]
#       the installer (the flight sheet's Installation URL): the file name is MINER-VERSION.tar.gz,
#       split at its last dash; the archive is kept in /hive/miners/custom/downloads and unpacked
#       in /hive/miners/custom. An archive of that file name kept there, with the miner's folder,
#       is "Already installed": nothing is fetched, whatever the server now holds (-f forces a
#       new install). A folder without its archive is removed first. An archive kept without its
#       folder is unpacked again as it is (HiveOS's download resumes a kept file, and a complete
#       one is left as it was). "Downloading" copies the file of that name from /stand-in/server.
#       Prints "miner=MINER version=VERSION" as the wrapper takes them from the URL.
#   hiveos-stand-in.sh start
#       the wrapper starting the miner: the flight sheet's variables (from STAND_IN_TEMPLATE,
#       STAND_IN_URL, STAND_IN_EXTRA) and the rig's WORKER_NAME in scope, not exported; the
#       package's h-manifest.conf and then h-config.sh sourced once; then, STAND_IN_STARTS times
#       (1 unless given; HiveOS for ever): the log moved aside (CUSTOM_LOG_BASENAME.log becomes
#       .1.log.gz, the older ones .2 to .9, the tenth is dropped), h-run.sh run in the package's
#       folder with only the wrapper's exported variables and /hive/lib as LD_LIBRARY_PATH, its
#       end said, 3 seconds' wait (not after the last start). HiveOS's message command is on the
#       PATH unless STAND_IN_MESSAGE=none. Everything goes to standard output and, as HiveOS's
#       screen session logs it, to /run/hive/miner.1. Ends with the last start's status. HiveOS's
#       "miner stop" is SIGINT to the whole process group (Ctrl+C to the screen), then SIGHUP:
#       scripts/mining-os-check.sh sends them.
#   hiveos-stand-in.sh log
#       "miner log": the last 80 lines of the screen session's log, /run/hive/miner.1.
#   hiveos-stand-in.sh stats
#       the agent's stats cycle: within a function, h-manifest.conf and h-stats.sh sourced with
#       khs=0 and stats empty and API_TIMEOUT set; prints "khs=..." and "stats=..." as h-stats.sh
#       left them, the seconds it took ("seconds=..."), "sanitized=..." (what the agent sends
#       after its sanitizer, hiveos-sanitize.jq: {"khs": ..., "stats": ...}), then "agent goes on"
#       (the agent must live through anything h-stats.sh meets).
# None runs under "set -e", as HiveOS's scripts do not.
# shellcheck disable=SC2034  # the variables are for the scripts it sources
set -u
MINER_DIR=/hive/miners/custom
CUSTOM_MINER=vl-gpu-miner
SCREEN_LOG=/run/hive/miner.1
HERE="$(dirname "$0")"

# The installer: see the head of the script.
install_miner() {  # url, [-f]
    local url="$1" force="${2:-}" file base version miner kept
    file="${url##*/}"
    base="${file%.tar.gz}"
    version="${base##*-}"
    miner="${base%-"$version"}"
    [[ "$base" == *-* ]] || miner="$base"
    echo "miner=$miner version=$version"
    [[ -n "$miner" ]] || { echo "no miner's name in $url"; return 1; }
    kept="$MINER_DIR/downloads/$file"
    mkdir -p "$MINER_DIR/downloads"
    if [[ -e "$kept" && "$force" == -f ]]; then
        rm -rf "$kept" "${MINER_DIR:?}/$miner"
    elif [[ -e "$kept" && -d "$MINER_DIR/$miner" ]]; then
        echo "Already installed"
        return 0
    elif [[ ! -e "$kept" && -d "$MINER_DIR/$miner" ]]; then
        echo "> Removing previous installation"
        rm -rf "${MINER_DIR:?}/$miner"
    fi
    echo "> Downloading $url"
    if [[ ! -e "$kept" ]]; then
        cp "/stand-in/server/$file" "$kept" || { echo "Error downloading $url"; return 1; }
    fi
    echo "> Unpacking $kept"
    tar -xzf "$kept" -C "$MINER_DIR" || { echo "Error extracting $kept"; return 1; }
    # HiveOS mends paths of its old layout in the four files.
    local name
    for name in h-manifest.conf h-config.sh h-run.sh h-stats.sh; do
        [[ ! -e "$MINER_DIR/$miner/$name" ]] || sed -i 's|/hive/custom|/hive/miners/custom|g' "$MINER_DIR/$miner/$name"
    done
}

# What the wrapper does to the log before each start: the current one compressed as the first
# of the old ones, which move up by one; nine are kept.
move_log_aside() {  # log basename
    local base="$1" i
    [[ -e "$base.log" ]] || return 0
    rm -f "$base.9.log.gz"
    for ((i = 8; i >= 1; i--)); do
        [[ ! -e "$base.$i.log.gz" ]] || mv -f "$base.$i.log.gz" "$base.$((i + 1)).log.gz"
    done
    gzip -c "$base.log" >"$base.1.log.gz" && rm -f "$base.log"
}

# The wrapper's miner start: see the head of the script.
start_miner() {
    local start status=0
    WORKER_NAME=standin
    CUSTOM_TEMPLATE="${STAND_IN_TEMPLATE:-}"
    CUSTOM_URL="${STAND_IN_URL:-}"
    CUSTOM_PASS=x
    CUSTOM_ALGO=blake3
    CUSTOM_USER_CONFIG="${STAND_IN_EXTRA:-}"
    MINER_LOG_BASENAME=/var/log/miner/custom/custom
    export LD_LIBRARY_PATH=/hive/lib MINER_API_PORT MINER_LOG_BASENAME
    [[ "${STAND_IN_MESSAGE:-}" == none ]] || export PATH="/stand-in/bin:$PATH"
    # shellcheck source=/dev/null
    . "$MINER_DIR/$CUSTOM_MINER/h-manifest.conf"
    # shellcheck source=/dev/null
    . "$MINER_DIR/$CUSTOM_MINER/h-config.sh"
    for ((start = 1; start <= ${STAND_IN_STARTS:-1}; start++)); do
        move_log_aside "$CUSTOM_LOG_BASENAME"
        (cd "$MINER_DIR/$CUSTOM_MINER" && exec "$MINER_DIR/$CUSTOM_MINER/h-run.sh")
        status=$?
        echo ""
        echo "custom $CUSTOM_MINER exited, waiting to cooldown a bit"
        echo ""
        [[ "$start" -eq "${STAND_IN_STARTS:-1}" ]] || sleep 3
    done
    return "$status"
}

# The agent's stats cycle: see the head of the script.
agent_stats() {
    local started ended sanitized
    API_TIMEOUT="${API_TIMEOUT:-15}"
    miner_stats() {
        khs=0
        stats=
        # shellcheck source=/dev/null
        source "$MINER_DIR/$CUSTOM_MINER/h-manifest.conf"
        # shellcheck source=/dev/null
        source "$MINER_DIR/$CUSTOM_MINER/h-stats.sh"
    }
    started="$EPOCHREALTIME"
    miner_stats
    ended="$EPOCHREALTIME"
    echo "khs=$khs"
    echo "stats=$stats"
    awk -v a="$started" -v b="$ended" 'BEGIN { printf "seconds=%.1f\n", b - a }'
    [[ -n "$stats" ]] || stats=null
    # The agent hands the record to its sanitizer unquoted: split at blanks, joined by one.
    local words
    set -f
    # shellcheck disable=SC2206  # the splitting is the point
    words=($stats)
    set +f
    sanitized=$(jq -n -c -L "$HERE" --arg khs "$khs" --arg stats "${words[*]}" \
        'include "hiveos-sanitize"; {khs: ($khs | total_rate), stats: ($stats | fromjson | sanitize)}' 2>&1) ||
        sanitized="(the sanitizer breaks this record: $sanitized)"
    echo "sanitized=$sanitized"
    echo "agent goes on"
}

case "${1:-}" in
    install) install_miner "${2:-}" "${3:-}" ;;
    start)
        mkdir -p "$(dirname "$SCREEN_LOG")"
        # The screen, which logs, is not among the processes that Ctrl+C reaches.
        start_miner 2>&1 | tee --ignore-interrupts --append "$SCREEN_LOG"
        exit "${PIPESTATUS[0]}"
        ;;
    log) tail -n 80 "$SCREEN_LOG" ;;
    stats) agent_stats ;;
    *)
        echo "usage: hiveos-stand-in.sh install URL [-f] | start | log | stats" >&2
        exit 2
        ;;
esac
