#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and starts it on the bundled demo world.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DTESSALY_BENCHMARKS=OFF
cmake --build build/release -j"$(nproc)" --target tessaly-world make-demo-world
build/release/make-demo-world build/release/demo.qor
build/release/tessaly-world info build/release/demo.qor
