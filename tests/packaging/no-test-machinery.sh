#!/usr/bin/env bash
# The production program holds none of the tests' machinery: no symbol of the card faults, the
# tests' recovery waits and fixture sensors, the test-only counts of the devices left behind or
# the plumbing that once carried them, and no name of the tests' variables. The loopback
# program, which carries that machinery, must show the symbols and names that it links, so that
# the lists here stay the names the code really uses.
#
#   tests/packaging/no-test-machinery.sh PRODUCTION_PROGRAM LOOPBACK_PROGRAM
set -euo pipefail
production=$1
loopback=$2

# What only the loopback build links (variant_loopback.cpp, card_faults.cpp, test_sensors.cpp,
# gpu/faults).
loopback_symbols=(FaultInjector FaultyCard InjectedCardFaults CardFault parse_card_faults
    parse_recovery_waits parse_sensor_setting)
loopback_texts=(VL_TEST_FAIL_CARD VL_TEST_RECOVERY_WAIT_MS VL_TEST_SENSOR_ROOT
    VL_TEST_PCI_ADDRESSES)
# Never in the production program either, though the loopback program need not show them: the
# loopback build's types that no symbol of it names (no function of it takes one), the tests' own
# helpers, and the hooks the production build once held.
test_symbols=(RecoveryWaits SensorTestSetting count_devices_left_behind
    destroy_devices_left_behind abandoned_count destroy_abandoned set_line_sink TestHooks CardHooks
    requested_card_hooks requested_recovery_waits requested_sensor_setting in_own_process
    run_in_own_process)

symbols() { nm -C "$1"; }
found=0

production_symbols=$(symbols "$production")
production_texts=$(strings -a "$production")
loopback_symbol_list=$(symbols "$loopback")
loopback_text_list=$(strings -a "$loopback")

for name in "${loopback_symbols[@]}" "${test_symbols[@]}"; do
    if hits=$(grep -F -- "$name" <<<"$production_symbols"); then
        echo "$production holds $name:" >&2
        head -n 5 <<<"$hits" >&2
        found=1
    fi
done
for text in "${loopback_texts[@]}"; do
    if grep -qF -- "$text" <<<"$production_texts"; then
        echo "$production holds the text $text" >&2
        found=1
    fi
done
for name in "${loopback_symbols[@]}"; do
    if ! grep -qF -- "$name" <<<"$loopback_symbol_list"; then
        echo "$loopback has no symbol $name: the list in $0 no longer names what it links" >&2
        found=1
    fi
done
for text in "${loopback_texts[@]}"; do
    if ! grep -qF -- "$text" <<<"$loopback_text_list"; then
        echo "$loopback has no text $text: the list in $0 no longer names what it reads" >&2
        found=1
    fi
done
[ "$found" = 0 ] || exit 1
echo "no-test-machinery: $(basename "$production") holds none of the ${#loopback_symbols[@]} + ${#test_symbols[@]} names and ${#loopback_texts[@]} variables; $(basename "$loopback") holds the ${#loopback_symbols[@]} and the ${#loopback_texts[@]}"
