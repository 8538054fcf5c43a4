#!/usr/bin/env bash
# On a fresh machine: installs only the packages that building and running the miner and the
# pool simulator need, builds those two in build-demo (DEMO_BUILD_DIR; no tests, no benchmarks;
# JOBS parallel jobs, default all CPUs), and runs the miner on the machine's Vulkan device
# (lavapipe when there is no GPU) against the simulator for a minute (DEMO_SECONDS). The last
# line says what the pool saw; the simulator's counters are left in BUILD/demo-pool-counters.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${DEMO_BUILD_DIR:-build-demo}"
scripts/install-deps.sh --run
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DVL_BUILD_TESTS=OFF -DVL_BUILD_BENCH=OFF
cmake --build "$build" -j"${JOBS:-$(nproc)}" --target vl-gpu-miner-loopback vl-pool-sim
tools/demo-run.sh --seconds "${DEMO_SECONDS:-60}" --counters "$build/demo-pool-counters.txt" \
    "$build/src/bin/vl-gpu-miner/vl-gpu-miner-loopback"
