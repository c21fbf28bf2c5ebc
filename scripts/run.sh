#!/usr/bin/env bash
# Installs what is missing, builds Tessaly and starts it on the bundled demo world.
# Until the desktop window lands, "starting it" means the headless player: it plays the demo
# world from a key script and leaves the final screen and the game state behind.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
out=build/release
cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DTESSALY_BENCHMARKS=OFF
cmake --build "$out" -j"$(nproc)" --target tessaly-world tessaly-run make-demo-world soundfx
"$out/make-demo-world" "$out/demo.qor"
"$out/tessaly-world" info "$out/demo.qor"
"$out/tessaly-world" render "$out/demo.qor" 2 "$out/demo-start.png"
"$out/tessaly-run" "$out/demo.qor" --keys scripts/demo-walk.keys --ticks 2 \
  --state "$out/demo-state.json" --screenshot "$out/demo-end.png" --save "$out/demo.sav" \
  --wav "$out/demo-sounds.wav"
echo
echo "Played the demo world from scripts/demo-walk.keys:"
echo "  start board:    $out/demo-start.png"
echo "  end of play:    $out/demo-end.png"
echo "  game state:     $out/demo-state.json"
echo "  its sounds:     $out/demo-sounds.wav"
echo "  saved game:     $out/demo.sav (continue it: $out/tessaly-run $out/demo.sav --restore ...)"
