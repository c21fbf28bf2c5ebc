#!/usr/bin/env bash
# Fuzzes every target for SECONDS seconds (default 600), all in parallel, then prints each
# target's runs, rate, coverage and findings, and the runs of every long run so far
# (build/fuzz/runs.tsv). New inputs gather in build/fuzz/corpus/<target>, findings in
# build/fuzz/findings/<target>. WORKERS=n runs n processes per target, each for
# the whole time over the shared corpus folder (libFuzzer's fork mode would restart them
# every minute, and every restart runs its first thousand inputs twice for leaks).
# SOAK_TICKS=n then runs the soak for n ticks (default 10,000,000; 0 skips it).
# FUZZ_SMOKE=1 is the short check of the test command: each target in turn over its seed
# corpus and then mutations of it, stopping at the first finding.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-600}
jobs=${JOBS:-$(nproc)}
workers=${WORKERS:-1}
smoke=${FUZZ_SMOKE:-0}
targets=(load play replay restore script source state)
out=build/fuzz
ledger=$out/runs.tsv
found_in=$out/findings logs=$out
if [ "$smoke" = 1 ]; then found_in=$out/smoke-findings logs=$out/smoke; fi

scripts/install-deps.sh
CC=clang-14 CXX=clang++-14 cmake -S . -B "$out" -DTESSALY_FUZZ=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$out" -j"$jobs" --target fuzz_all >/dev/null

run_target() {
  local target=$1
  local corpus=$out/corpus/$target findings=$found_in/$target
  # The smoke check starts from the seeds alone, so it takes the same time on every run.
  if [ "$smoke" = 1 ]; then
    corpus=$out/smoke/$target
    rm -rf "$corpus" "$findings"
  fi
  mkdir -p "$corpus" "$findings"
  rm -f "$logs/$target".*.log
  local options=(-max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048
    -artifact_prefix="$findings/" -max_len=20000)
  [ "$target" = script ] && options+=(-dict=fuzz/script.dict)
  [ "$target" = source ] && options+=(-dict=fuzz/source.dict)
  local pids=() worker
  for ((worker = 1; worker <= workers; worker++)); do
    "$out/fuzz/fuzz_$target" "${options[@]}" "$corpus" "fuzz/corpus/$target" \
      >"$logs/$target.$worker.log" 2>&1 &
    pids+=($!)
  done
  local status=0 pid
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  return $status
}

# One worker's runs and rate: the final statistics when it ended normally, else its last
# status line.
worker_figures() {
  awk '/stat::number_of_executed_units/ { n = $NF } /stat::average_exec_per_sec/ { r = $NF }
    /^#[0-9]+/ { last = substr($1, 2); for (i = 1; i < NF; ++i) if ($i == "exec/s:") rate = $(i + 1) }
    END { print (n != "" ? n : last + 0), (r != "" ? r : rate + 0) }' "$1"
}

report() {
  local target=$1
  local runs=0 rate=0 cov=0 found log r s c
  for log in "$logs/$target".*.log; do
    read -r r s < <(worker_figures "$log")
    runs=$((runs + r))
    rate=$((rate + s))
    c=$(grep -ao 'cov: [0-9]*' "$log" | tail -n 1 | awk '{ print $2 }')
    [ "${c:-0}" -gt "$cov" ] && cov=$c
  done
  found=$(find "$found_in/$target" -type f \( -name 'crash-*' -o -name 'leak-*' \
    -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  printf '%-8s runs %10d  rate %7d/s (%d/s a worker)  coverage %5s  findings %d\n' \
    "$target" "$runs" "$rate" $((rate / workers)) "$cov" "$found"
  if [ "$smoke" != 1 ]; then
    printf '%s\t%s\t%s\t%s\t%s\n' "$(date -u +%Y-%m-%dT%H:%M:%SZ)" "$target" "$runs" \
      "$seconds" "$workers" >>"$ledger"
  fi
  [ "$found" -eq 0 ]
}

# Every long run adds a line to the ledger (time, target, runs, seconds, workers), so the
# figures of many runs on one machine add up.
cumulative() {
  echo "Every long run so far ($ledger):"
  awk -F'\t' '{ runs[$2] += $3 } END { for (t in runs) printf "%-8s runs %10d\n", t, runs[t] }' \
    "$ledger" | sort
}

if [ "$smoke" = 1 ]; then
  # Every seed once, then mutations for the rest of the time, one target after another.
  status=0
  for target in "${targets[@]}"; do
    run_target "$target" || { status=1; grep -aE 'FINDING|ERROR|SUMMARY' "$logs/$target".*.log | head -5; }
    report "$target" || status=1
  done
  exit $status
fi

pids=()
for target in "${targets[@]}"; do
  run_target "$target" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

echo "Fuzzing for ${seconds}s, $workers worker(s) per target, on $(nproc) x $(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo):"
status=0
for target in "${targets[@]}"; do report "$target" || status=1; done
cumulative

soak_ticks=${SOAK_TICKS:-10000000}
if [ "$soak_ticks" -gt 0 ]; then scripts/soak.sh "$soak_ticks" || status=1; fi
exit $status
