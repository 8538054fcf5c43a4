#!/usr/bin/env bash
# Installs what the miner needs, builds it and shows it running.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
build/src/bin/vl-gpu-miner/vl-gpu-miner --version
build/src/bin/vl-gpu-miner/vl-gpu-miner --help || true
