#!/usr/bin/env bash
# Measures tessaly-run as whole processes, built for release: ticks a second on the demo
# world with its key script and on the busy board, and peak resident memory after few and
# after many ticks (the ten million ticks on the demo world take a minute or two). Each
# figure is the best of RUNS runs (default 3), as a loaded machine only ever makes a run
# slower.
#
#   bench/run-throughput.sh            # the figures of the performance table
#   RUNS=5 JOBS=8 bench/run-throughput.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh time
out=build/bench
runs=${RUNS:-3}
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BENCHMARKS=ON >/dev/null
cmake --build "$out" -j"${JOBS:-4}" --target tessaly-run worlds make-bench-world >/dev/null

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$out/demo.qor" "$work/demo.qor"
"$out/bench/make-bench-world" busy "$work/busy.qor"
printf '1 p\n1 down\n' >"$work/busy.keys"

# run WORLD KEYS TICKS: one run; prints "TICKS_RUN SECONDS PEAK_KB".
run() {
  local world=$1 keys=$2 ticks=$3
  local start end
  start=$(date +%s.%N)
  /usr/bin/time -f '%M' -o "$work/peak" \
    "$out/tessaly-run" "$world" --keys "$keys" --ticks "$ticks" --state "$work/state.json" \
    2>"$work/messages"
  end=$(date +%s.%N)
  local played
  played=$(sed -n 's/^  "ticks": \([0-9]*\),$/\1/p' "$work/state.json")
  echo "$played $(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }') $(cat "$work/peak")"
}

# best WORLD KEYS TICKS: the fastest of the runs; prints "TICKS_PER_SECOND PEAK_KB".
best() {
  local fastest=0 peak=0
  for _ in $(seq "$runs"); do
    read -r played seconds kb < <(run "$@")
    local rate
    rate=$(awk -v t="$played" -v s="$seconds" 'BEGIN { printf "%d", t / s }')
    if [ "$rate" -gt "$fastest" ]; then fastest=$rate; fi
    if [ "$kb" -gt "$peak" ]; then peak=$kb; fi
  done
  echo "$fastest $peak"
}

read -r demo_rate _ < <(best "$work/demo.qor" scripts/demo-walk.keys 100000)
read -r busy_rate _ < <(best "$work/busy.qor" "$work/busy.keys" 100000)
read -r _ _ demo_short < <(run "$work/demo.qor" scripts/demo-walk.keys 10000)
read -r _ _ demo_long < <(run "$work/demo.qor" scripts/demo-walk.keys 10000000)
read -r _ _ busy_short < <(run "$work/busy.qor" "$work/busy.keys" 10000)
read -r _ _ busy_long < <(run "$work/busy.qor" "$work/busy.keys" 1000000)

printf '%-56s %12s   %s\n' "what" "measured" "target"
printf '%-56s %12s   %s\n' "tessaly-run, demo world and its key script, 100,000 ticks" \
  "$demo_rate/s" "200,000 ticks/s"
printf '%-56s %12s   %s\n' "tessaly-run, busy board, 100,000 ticks" "$busy_rate/s" \
  "50,000 ticks/s"
printf '%-56s %12s   %s\n' "peak resident memory, demo world, 10,000 ticks" "$demo_short KB" \
  "the same as after 10,000,000"
printf '%-56s %12s\n' "peak resident memory, demo world, 10,000,000 ticks" "$demo_long KB"
printf '%-56s %12s   %s\n' "peak resident memory, busy board, 10,000 ticks" "$busy_short KB" \
  "the same as after 1,000,000"
printf '%-56s %12s\n' "peak resident memory, busy board, 1,000,000 ticks" "$busy_long KB"
