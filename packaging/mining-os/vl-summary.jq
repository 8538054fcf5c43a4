# The status endpoint's /summary in the forms that the agents of the mining systems read: HiveOS's
# h-stats.sh and mmpOS's mmp-stats.sh include this module (jq -L FOLDER 'include "vl-summary"; ...').
# Rates are the cards' one-minute rates; the agents ask every 10 s or so.

# The PCI bus of a "domain:bus:device.function" address, in decimal ("0000:0a:00.0" is 10);
# null where the card has no address (software adapters) or it is not of that form.
def pci_bus:
    if type == "string" and test("^[0-9A-Fa-f]{4}:[0-9A-Fa-f]{2}:[0-9A-Fa-f]{2}\\.[0-7]$") then
        .[5:7] | ascii_downcase | explode
        | map(if . >= 97 then . - 87 else . - 48 end)
        | .[0] * 16 + .[1]
    else
        null
    end;

# Hashes a second, as kilohashes a second.
def khs: (. // 0) / 1000;

# A reading rounded to a whole number; null where there is none (not 0, which would be a reading:
# 0 C, a stopped fan).
def whole: if type == "number" then (. + 0.5 | floor) else null end;

# HiveOS: the total rate for $khs, and the stats record.
def hiveos:
    {
        khs: (.totals.rates["60s"] | khs),
        stats: {
            hs: [.cards[] | .rates["60s"] | khs],
            hs_units: "khs",
            temp: [.cards[] | .health.temperature_celsius | whole],
            fan: [.cards[] | .health.fan_percent | whole],
            uptime: (.uptime_seconds | floor),
            ver: .version,
            ar: [.totals.accepted, .totals.rejected],
            algo: "blake3",
            bus_numbers: [.cards[] | .pci_address | pci_bus]
        }
    };

# mmpOS: the record mmp-stats.sh prints. "air" is accepted, invalid (the pool's low-difficulty
# verdicts) and the other rejections, as texts.
def mmpos($name; $version):
    {
        index: [.cards[] | .index],
        busid: [.cards[] | .pci_address | pci_bus],
        hash: [.cards[] | .rates["60s"] | khs],
        units: "khs",
        air: [.totals.accepted, .totals.low_difficulty_rejects,
              .totals.rejected - .totals.low_difficulty_rejects] | map(tostring),
        shares: {
            accepted: [.cards[] | .accepted],
            rejected: [.cards[] | .rejected]
        },
        miner_name: $name,
        miner_version: $version
    };
