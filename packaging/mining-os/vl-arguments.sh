# shellcheck shell=bash disable=SC2034  # vl_value, vl_found, vl_api_url, vl_wallet_note are for the sourcing script
# What the mining systems' scripts read from the program's arguments. Sourced by the packages'
# scripts (HiveOS's agent sources h-stats.sh, which sources this: nothing here exits or fails
# loudly, and every name begins with vl_).

# vl_last_value OPTION ARG...: the value the program takes for OPTION, which is the argument
# after the last OPTION (a later one wins over an earlier one): sets vl_value to it (empty when
# OPTION is not there or stands last) and vl_found to 1 when OPTION is there at all, else 0.
vl_last_value() {
    local option="$1" i
    shift
    local args=("$@")
    vl_value=""
    vl_found=0
    for ((i = 0; i < ${#args[@]}; i++)); do
        if [[ "${args[i]}" == "$option" ]]; then
            vl_found=1
            vl_value="${args[i + 1]:-}"
            i=$((i + 1))
        fi
    done
}

# vl_api_base ADDRESS: the URL that reaches the status endpoint of "--api ADDRESS" from this
# machine, in vl_api_url (http://HOST:PORT, no path); false, with vl_api_url empty, for an
# ADDRESS of another form than the program's [ADDRESS:]PORT (a port alone, a numeric IPv4
# address, an IPv6 address in brackets), which the program refuses anyway (exit status 2). An
# endpoint on every address (0.0.0.0, [::]) is read on loopback. Nothing of ADDRESS but digits,
# dots, colons and hex digits reaches the URL. curl needs --globoff for an IPv6 URL.
vl_api_base() {
    local address="$1" host port
    vl_api_url=""
    if [[ "$address" =~ ^([0-9]{1,5})$ ]]; then
        host=127.0.0.1
        port="${BASH_REMATCH[1]}"
    elif [[ "$address" =~ ^([0-9]{1,3}(\.[0-9]{1,3}){3}):([0-9]{1,5})$ ]]; then
        host="${BASH_REMATCH[1]}"
        port="${BASH_REMATCH[3]}"
    elif [[ "$address" =~ ^(\[[0-9A-Fa-f:.]+\]):([0-9]{1,5})$ ]]; then
        host="${BASH_REMATCH[1]}"
        port="${BASH_REMATCH[2]}"
    else
        return 1
    fi
    port=$((10#$port))
    ((port >= 1 && port <= 65535)) || return 1
    [[ "$host" != 0.0.0.0 ]] || host=127.0.0.1
    [[ "$host" != "[::]" ]] || host="[::1]"
    vl_api_url="http://$host:$port"
}

# vl_wallet_note WALLET WHAT: sets vl_wallet_note to a line for the log when WALLET starts with
# 0x, as addresses of other coins do (else empty): a velmora address is its 40 hex digits alone,
# and the program refuses the wallet with 0x (exit status 2). WHAT names the setting ("the
# flight sheet's wallet").
vl_wallet_note() {
    local wallet="$1" what="$2" rest
    vl_wallet_note=""
    [[ "$wallet" == 0[xX]* ]] || return 0
    rest="${wallet:2}"
    vl_wallet_note="vl-gpu-miner: $what \"$wallet\" starts with 0x: give the address without 0x"
    if [[ "$rest" =~ ^[0-9A-Fa-f]{40}$ ]]; then
        vl_wallet_note+=" (\"$rest\")"
    fi
    vl_wallet_note+=", its 40 hex digits; the miner refuses it with 0x (exit status 2)"
}
