#!/usr/bin/env bash
# Records what tessaly-run writes (state, screenshot, saved game, sounds) for the demo world's
# key scripts (the dialogue ends in an open scroll, which cannot be saved), a restore of the walk's saved game and a seeded run on the stress world, so
# that two builds can be compared byte for byte:
#   scripts/record-outputs.sh build/before out/before
#   scripts/record-outputs.sh build/after out/after && diff -r out/before out/after
set -euo pipefail
build=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$out"
cmake --build "$build" --target worlds >/dev/null
cp "$build/demo.qor" "$out/demo.qor"
cp "$build/stress.qor" "$out/stress.qor"
play() {
  local name=$1
  shift
  "$build/tessaly-run" "$@" --state "$out/$name.json" --screenshot "$out/$name.png" \
    --wav "$out/$name.wav" >"$out/$name.txt"
}
play walk "$out/demo.qor" --keys "$here/demo-walk.keys" --ticks 2 --save "$out/walk.sav"
play dialogue "$out/demo.qor" --keys "$here/demo-dialogue.keys" --ticks 2
play restored "$out/walk.sav" --restore --ticks 50
play stress "$out/stress.qor" --random-keys --seed 7 --ticks 5000 --save "$out/stress.sav"
