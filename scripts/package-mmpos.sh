#!/usr/bin/env bash
# Makes the mmpOS custom-miner package of a build's pool: BUILD_DIR/vl-gpu-miner-<version>-mmpos.tar.gz,
# one folder vl-gpu-miner/ (mmpOS renames it when it unpacks it) holding
#   the portable release of scripts/package-tarball.sh (the program, lib/, the manual page, the
#   README and the licences);
#   mmp-external.conf, mmp-stats.sh   mmpOS's two files (packaging/mmpos): the name and version,
#                                     and the stats its agent runs;
#   mmp-launch.sh                     what the miner profile starts: it takes the profile's
#                                     generic arguments (--pool, --user, --api-port) and starts the
#                                     program with its own;
#   vl-pool-url.sh, vl-arguments.sh, vl-summary.jq   what they share with the HiveOS package
#                                     (packaging/mining-os).
#
#   scripts/package-mmpos.sh [--loopback] [--stamp[=TEXT]] [BUILD_DIR]   (default: $BUILD_DIR or build)
#
# --stamp puts "+TEXT" after the version, in the archive's name and in the package's files
# (TEXT: the commit, with the time when the tree has changes not committed; letters, digits and
# . + _ ~ only, no dash): mmpOS keeps a custom miner in a folder named by its URL's hash, so a
# new build needs a new URL.
# --loopback makes BUILD_DIR/mmpos-loopback/vl-gpu-miner-<version>-mmpos.tar.gz instead, with the
# loopback program and pool, for scripts/mining-os-check.sh. Prints the path of the archive last.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tools/portable-build.sh
source tools/portable-build.sh
# shellcheck source=tools/mining-os-packages.sh
source tools/mining-os-packages.sh
mining_os_package_script mmpos "$@"
