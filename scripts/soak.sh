#!/usr/bin/env bash
# Soak: tessaly-run plays the demo world and the crowded stress world for TICKS ticks
# (default 10,000,000) with a seeded random key stream, and checks that memory stays
# flat: the peak resident size after TICKS ticks is within 1 MB of that after 10,000.
# An optimised build without sanitizers (build/soak), whose allocator holds no quarantine.
set -euo pipefail
cd "$(dirname "$0")/.."

ticks=${1:-10000000}
jobs=${JOBS:-$(nproc)}
out=build/soak
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BENCHMARKS=OFF >/dev/null
cmake --build "$out" -j"$jobs" --target tessaly-run worlds >/dev/null

# Peak resident size in KB of one run of the given length.
peak_kb() {
  "$out/tessaly-run" "$1" --random-keys --ticks "$2" --seed 7 --no-sound --report-memory 2>&1 |
    awk '/peak resident size/ { print $(NF - 1) }'
}

status=0
for world in demo stress; do
  start=$(date +%s%N)
  short=$(peak_kb "$out/$world.qor" 10000)
  long=$(peak_kb "$out/$world.qor" "$ticks")
  elapsed_ns=$(($(date +%s%N) - start))
  growth=$((long - short))
  rate=$(((ticks + 10000) * 1000000000 / elapsed_ns))
  verdict=flat
  if [ "$growth" -gt 1024 ]; then verdict=GROWS; status=1; fi
  printf '%-7s peak RSS %6d KB after 10,000 ticks, %6d KB after %s (%+d KB): %s (%d ticks/s)\n' \
    "$world" "$short" "$long" "$ticks" "$growth" "$verdict" "$rate"
done
exit $status
