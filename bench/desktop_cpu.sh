#!/usr/bin/env bash
# Measures the desktop program's processor use under Xvfb: ten seconds idle on a world's
# title board, then ten seconds playing at speed 5. Figures are per cent of one core.
#
#   bench/desktop_cpu.sh [BUILD_DIR]     (default build/release; run scripts/run.sh once first)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
seconds=10
for tool in Xvfb xdotool openbox; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/install-deps.sh" >&2; exit 1; }
done
[ -x "$build/tessaly" ] || { echo "no $build/tessaly: build it first" >&2; exit 1; }
[ -f "$build/demo.qor" ] || cmake --build "$build" --target worlds >/dev/null

work=$(mktemp -d)
pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
read -r -u "$fd" number
export DISPLAY=":$number"
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# SDL's silent device plays the sound as a real one would, and opens on machines without a
# sound card, where the start-up box would otherwise wait for a click.
SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" "$build/tessaly" "$build/demo.qor" >/dev/null 2>&1 &
tessaly=$!
pids+=($tessaly)
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessaly$' | head -1)
[ -n "$window" ] || { echo "the Tessaly window did not appear" >&2; exit 1; }
timeout 10 xdotool windowactivate --sync "$window"
sleep 2

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$tessaly/stat"; }
measure() {
  local before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" \
    'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

idle=$(measure)
xdotool key p
sleep 1
playing=$(measure)
echo "idle on the title board:  $idle% of a core"
echo "playing at speed 5:       $playing% of a core"
