#!/usr/bin/env bash
# Runs the benchmarks of two builds in turn, ROUNDS times (default 3), so that both meet the
# same load on a shared machine, and prints for each benchmark the lowest of each build's
# medians (a loaded machine only ever makes a run slower).
#
#   bench/compare-builds.sh build/before build/after 'Crowded|Send|Redraw'
set -euo pipefail
before=$1
after=$2
filter=${3:-.}
rounds=${ROUNDS:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for round in $(seq "$rounds"); do
  for side in before after; do
    build=$before
    if [ "$side" = after ]; then build=$after; fi
    "$build/bench/tessaly_bench" --benchmark_filter="$filter" --benchmark_repetitions=5 \
      --benchmark_report_aggregates_only=true --benchmark_color=false 2>/dev/null |
      awk -v side="$side" '$1 ~ /_median$/ { name = $1; sub(/_median$/, "", name);
        print side, name, $2, $3
        for (i = 4; i <= NF; ++i) if ($i ~ /^xMemset=/) { split($i, f, "=");
          print side, name "(xMemset)", f[2], "x" } }' >>"$work/runs"
  done
done

awk '{ key = $2; unit[key] = $4;
       if (!(key in order)) { order[key] = ++count; names[count] = key }
       if ($1 == "before" && (!(key in b) || $3 < b[key])) b[key] = $3;
       if ($1 == "after" && (!(key in a) || $3 < a[key])) a[key] = $3 }
     END { printf "%-44s %12s %12s %6s\n", "benchmark", "before", "after", "unit";
           for (i = 1; i <= count; ++i) { k = names[i];
             printf "%-44s %12.3f %12.3f %6s\n", k, b[k], a[k], unit[k] } }' "$work/runs"
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
