#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers on and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=${JOBS:-$(nproc)}
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DTESSALY_SANITIZE=ON -DTESSALY_WERROR=ON \
  -DTESSALY_BENCHMARKS=ON -DTESSALY_WEB=ON
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs" | tee build/test/ctest-summary.log

# A second, small build with the desktop off: the core and the two tools alone. Then the
# Debian package, installed, run from /usr and removed again.
scripts/check-desktop-off.sh
scripts/check-package.sh

# The fuzz targets, briefly, over their seed corpora (a clang build of their own), and a
# short soak of the headless runner with memory that must stay flat.
FUZZ_SMOKE=1 scripts/fuzz.sh "${FUZZ_SECONDS:-12}"
scripts/soak.sh "${SOAK_TICKS:-200000}"

# The test count last, where a reader of the log looks for it.
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' build/test/ctest-summary.log)
total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$summary")
failed=$(sed -E 's/.*passed, ([0-9]+) tests failed.*/\1/' <<<"$summary")
skipped=$(grep -c '(Skipped)$' build/test/ctest-summary.log || true)
echo "tests: $((total - failed - skipped)) passed, $failed failed, $skipped skipped"
