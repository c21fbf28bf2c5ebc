#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and starts the desktop program on the demo
# adventure that the build makes from worlds/demo. Extra arguments go to tessaly (for example another world).
# Without a display it plays the demo adventure headless from a key script instead and leaves
# the final screen and the game state behind.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
out=build/release
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BENCHMARKS=OFF
cmake --build "$out" -j"${JOBS:-$(nproc)}" --target tessaly tessaly-world tessaly-run worlds soundfx

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  if [ $# -gt 0 ]; then exec "$out/tessaly" "$@"; fi
  exec "$out/tessaly" "$out/demo.qor"
fi

echo "No display: playing the demo adventure headless from scripts/demo-play.keys."
"$out/tessaly-run" "$out/demo.qor" --keys scripts/demo-play.keys \
  --state "$out/demo-state.json" --screenshot "$out/demo-end.png" --wav "$out/demo-sounds.wav"
echo "  end of play:    $out/demo-end.png"
echo "  game state:     $out/demo-state.json"
echo "  its sounds:     $out/demo-sounds.wav"
