#!/usr/bin/env bash
# On a fresh machine: installs the packages, builds, and runs the miner on the machine's Vulkan
# device (lavapipe when there is no GPU) against the bundled pool simulator for a minute.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)" --target vl-gpu-miner vl-gpu-miner-loopback vl-pool-sim
tools/demo-run.sh --seconds "${DEMO_SECONDS:-60}" build/src/bin/vl-gpu-miner/vl-gpu-miner-loopback
