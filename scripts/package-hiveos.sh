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
# shellcheck source=tools/mining-os-packages.sh
source tools/mining-os-packages.sh
mining_os_package_script hiveos "$@"
