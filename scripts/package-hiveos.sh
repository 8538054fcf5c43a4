#!/usr/bin/env bash
# Makes the HiveOS custom-miner package of a build's pool: BUILD_DIR/vl-gpu-miner-<version>.tar.gz,
# the archive HiveOS's custom-miner installer takes (its name is the miner's, a dash and the
# version), holding one folder vl-gpu-miner/:
#   the portable release of scripts/package-tarball.sh (the program, lib/, the manual page, the
#   README and the licences);
#   h-manifest.conf, h-config.sh, h-run.sh, h-stats.sh   HiveOS's four files (packaging/hiveos);
#   vl-pool-url.sh, vl-summary.jq     what they share with the mmpOS package (packaging/mining-os).
# The status endpoint listens on 127.0.0.1:4088 (h-manifest.conf's MINER_API_PORT).
#
#   scripts/package-hiveos.sh [--loopback] [BUILD_DIR]     (default: $BUILD_DIR or build)
#
# --loopback makes BUILD_DIR/hiveos-loopback/vl-gpu-miner-<version>.tar.gz instead, with the
# loopback program and pool, for scripts/mining-os-check.sh. Prints the path of the archive last.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/portable-build.sh
source tools/portable-build.sh
kind=builtin
if [[ "${1:-}" == --loopback ]]; then
    kind=loopback
    shift
fi
BUILD_DIR=${1:-${BUILD_DIR:-build}}

scripts/package-tarball.sh "$BUILD_DIR" >/dev/null
portable_locate "$BUILD_DIR"
[[ "$portable_version" != *-* ]] ||
    portable_fail "HiveOS takes the version from after the last dash: $portable_version may hold none"

out="$portable_dir/hiveos-$kind"
folder="$out/vl-gpu-miner"
portable_fill_package "$folder" "$kind"
portable_configure_file packaging/hiveos/h-manifest.conf.in "$folder/h-manifest.conf" 644
for script in h-config.sh h-run.sh h-stats.sh; do
    install -m 755 "packaging/hiveos/$script" "$folder/$script"
done

if [[ "$kind" == loopback ]]; then
    mkdir -p "$BUILD_DIR/hiveos-loopback"
    archive="$(cd "$BUILD_DIR/hiveos-loopback" && pwd)/vl-gpu-miner-$portable_version.tar.gz"
else
    archive="$(cd "$BUILD_DIR" && pwd)/vl-gpu-miner-$portable_version.tar.gz"
fi
portable_pack "$folder" "$archive"
echo "$archive"
