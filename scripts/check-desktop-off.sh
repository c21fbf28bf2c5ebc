#!/usr/bin/env bash
# Builds Tessaly with the desktop off (-DTESSALY_DESKTOP=OFF: the core, tessaly-run and
# tessaly-world, from a compiler, CMake and libpng alone) in build/desktop-off, checks that
# the configure looked for none of Qt, SDL2 and libopenmpt and that no program links them,
# and plays the demo world with what it built: tessaly-run --wav says it has no sound.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
out=build/desktop-off
fail() {
  echo "check-desktop-off: $*" >&2
  exit 1
}

# A fresh cache, so an entry left by an earlier configure cannot hide what this one did.
cmake --fresh -S . -B "$out" -DTESSALY_DESKTOP=OFF -DBUILD_TESTING=OFF -DTESSALY_WERROR=ON \
  >"$out.configure.log" 2>&1 || { cat "$out.configure.log" >&2; fail "the configure failed"; }
looked=$(grep -vE '^(//|#)' "$out/CMakeCache.txt" | grep -iE 'qt6|sdl2|openmpt' | head -5 || true)
[ -z "$looked" ] || fail "the configure looked for the desktop's libraries:"$'\n'"$looked"
cmake --build "$out" -j"$jobs" >"$out.build.log" 2>&1 || { cat "$out.build.log" >&2; fail "the build failed"; }
[ ! -e "$out/tessaly" ] || fail "the desktop program was built"
for program in tessaly-run tessaly-world; do
  linked=$(ldd "$out/$program" | grep -iE 'qt6|sdl2|openmpt' || true)
  [ -z "$linked" ] || fail "$program links the desktop's libraries:"$'\n'"$linked"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$out/demo.qor" "$work/demo.qor"
"$out/tessaly-world" info "$work/demo.qor" >"$work/info.txt" || fail "tessaly-world info failed"
grep -q '^World name: ' "$work/info.txt" || fail "tessaly-world info printed no header"
status=0
"$out/tessaly-run" "$work/demo.qor" --keys scripts/demo-walk.keys --state "$work/state.json" \
  --wav "$work/sounds.wav" 2>"$work/err.txt" || status=$?
[ "$status" -eq 1 ] || fail "tessaly-run --wav ended with status $status, not 1"
grep -q 'built without sound' "$work/err.txt" || fail "tessaly-run --wav said: $(cat "$work/err.txt")"
[ ! -e "$work/sounds.wav" ] || fail "tessaly-run wrote a sound file without sound"
[ -s "$work/state.json" ] || fail "tessaly-run wrote no state beside the refused sound file"
echo "desktop-off build: Qt, SDL2 and libopenmpt neither looked for nor linked; tessaly-run and tessaly-world play the demo adventure"
