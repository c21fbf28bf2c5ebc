#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers on and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTESSALY_SANITIZE=ON -DTESSALY_WERROR=ON
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs"

# The fuzz targets, briefly, over their seed corpora (a clang build of their own), and a
# short soak of the headless runner with memory that must stay flat.
FUZZ_SMOKE=1 scripts/fuzz.sh "${FUZZ_SECONDS:-12}"
scripts/soak.sh "${SOAK_TICKS:-200000}"
