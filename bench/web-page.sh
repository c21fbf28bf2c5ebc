#!/usr/bin/env bash
# The web page's figures: its files' weights, the first frame, the sound's start and the
# tick cost in Chromium against tessaly-run, both built for release (bench/web-page.mjs
# measures).
#
#   bench/web-page.sh           # RUNS=N for more loads and runs (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/release
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DTESSALY_DESKTOP=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build "$out" -j"${JOBS:-4}" --target tessaly-run tessaly-world make-soundfx worlds >/dev/null
scripts/build-web.sh "$out/web" "$out" >/dev/null
node bench/web-page.mjs "$out/web" "$out/tessaly-run" "${RUNS:-5}"
