#!/usr/bin/env bash
# What one run of the play and restore fuzz targets costs under the fuzz build's
# instrumentation (AddressSanitizer, UndefinedBehaviorSanitizer, the library's assertions
# and coverage), on the demo world's seed with its keys cut to 0, 50, 100 and 200 ticks.
# Each input is run RUNS times in one process; the cost of starting the process is taken
# off. The zero-tick figure is the floor: loading, saving and restoring the world.
#
#   bench/fuzz_run_cost.sh [RUNS]     (default 400; builds build/fuzz when needed)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-400}
out=build/fuzz
if [ ! -x "$out/fuzz/fuzz_play" ] || [ ! -x "$out/fuzz/fuzz_restore" ]; then
  scripts/install-deps.sh
  CC=clang-14 CXX=clang++-14 cmake -S . -B "$out" -DTESSALY_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$out" -j"$(nproc)" --target fuzz_all >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A seed is two bytes of key count (little-endian), the keys, then the file.
with_ticks() {
  local seed=$1 ticks=$2 to=$3
  local bytes count
  bytes=$(od -An -tu1 -N2 "$seed")
  read -r low high <<<"$bytes"
  count=$((low + 256 * high))
  [ "$ticks" -le "$count" ] || { echo "$seed holds only $count keys" >&2; exit 1; }
  {
    printf "\\x$(printf %02x $((ticks % 256)))\\x$(printf %02x $((ticks / 256)))"
    # The reader takes all its input, so no writer is cut off (pipefail would stop here).
    head -c $((2 + ticks)) "$seed" | tail -c "$ticks"
    tail -c +$((3 + count)) "$seed"
  } >"$to"
}

# Milliseconds for `count` runs of one input in one process.
elapsed_ms() {
  local target=$1 input=$2 count=$3 start end
  local inputs=()
  for ((i = 0; i < count; i++)); do inputs+=("$input"); done
  start=$(date +%s%N)
  "$out/fuzz/fuzz_$target" "${inputs[@]}" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

printf '%-8s %6s %12s %14s\n' target ticks 'ms a run' 'runs a second'
for target in play restore; do
  seed=fuzz/corpus/$target/demo.keys-and-$([ "$target" = play ] && echo world || echo save)
  for ticks in 0 50 100 200; do
    with_ticks "$seed" "$ticks" "$work/input"
    one=$(elapsed_ms "$target" "$work/input" 1)
    many=$(elapsed_ms "$target" "$work/input" $((runs + 1)))
    awk -v t="$target" -v k="$ticks" -v ms=$((many - one)) -v n="$runs" \
      'BEGIN { printf "%-8s %6d %12.2f %14.0f\n", t, k, ms / n, n * 1000 / ms }'
  done
done
