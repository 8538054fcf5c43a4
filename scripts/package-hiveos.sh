#!/usr/bin/env bash
# Makes the HiveOS custom-miner package of a build's pool: BUILD_DIR/vl-gpu-miner-<version>.tar.gz,
# the archive HiveOS's custom-miner installer takes (its name is the miner's, a dash and the
# version), holding one folder vl-gpu-miner/:
#   the portable release of scripts/package-tarball.sh (the program, lib/, the manual page, the
#   README and the licences);
#   h-manifest.conf, h-config.sh, h-run.sh, h-stats.sh   HiveOS's four files (packaging/hiveos),
#                                     and vl-refusal.sh, which h-run.sh sources;
#   vl-pool-url.sh, vl-arguments.sh, vl-summary.jq   what they share with the mmpOS package
#                                     (packaging/mining-os).
# The status endpoint listens on 127.0.0.1:4088 (h-manifest.conf's MINER_API_PORT) unless
# Extra config arguments give an --api.
#
#   scripts/package-hiveos.sh [--loopback] [--stamp[=TEXT]] [BUILD_DIR]   (default: $BUILD_DIR or build)
#
# --stamp puts "+TEXT" after the version, in the archive's name and in the package's files
# (TEXT: the commit, with the time when the tree has changes not committed; letters, digits and
# . + _ ~ only, no dash): HiveOS's installer never downloads a file name it has installed
# again ("Already installed"), so a new build needs a new name.
# --loopback makes BUILD_DIR/hiveos-loopback/vl-gpu-miner-<version>.tar.gz instead, with the
# loopback program and pool, for scripts/mining-os-check.sh. Prints the path of the archive last.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/portable-build.sh
source tools/portable-build.sh
# shellcheck source=tools/mining-os-packages.sh
source tools/mining-os-packages.sh
mining_os_package_script hiveos "$@"
