#!/usr/bin/env bash
# Builds the web page into OUT_DIR: the game as WebAssembly (Debian's emscripten), the
# page, its sound library, the effects module and the demo world. A static folder that
# any web server can serve. Files an earlier run wrote there that this one no longer writes
# are removed; other files in OUT_DIR are left alone.
#
#   scripts/build-web.sh OUT_DIR [NATIVE_BUILD]
#
# NATIVE_BUILD is a native build folder holding make-soundfx and tessaly-world (default
# build/release; built there with the desktop off when they are missing). Emscripten's
# system libraries are built into build/emscripten-cache on the first run (about a minute);
# EM_CACHE names another folder.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 1 ] || { echo "usage: $0 OUT_DIR [NATIVE_BUILD]" >&2; exit 2; }
out=$(realpath -m "$1")
native=$(realpath -m "${2:-$repo/build/release}")
jobs=${JOBS:-4}
# Run from a make of its own (the native build's web target), the inner build is separate.
unset MAKEFLAGS MFLAGS MAKELEVEL

if [ ! -x "$native/make-soundfx" ] || [ ! -x "$native/tessaly-world" ]; then
  cmake -S "$repo" -B "$native" -DCMAKE_BUILD_TYPE=Release -DTESSALY_DESKTOP=OFF -DBUILD_TESTING=OFF
  cmake --build "$native" -j"$jobs" --target make-soundfx tessaly-world
fi

# Debian's emscripten keeps a frozen, empty cache in /usr/share: the build gets a cache
# of its own through a configuration that lets emscripten fill it.
cache=$(realpath -m "${EM_CACHE:-$repo/build/emscripten-cache}")
mkdir -p "$cache"
config="$cache/emscripten.config"
{
  grep -v -E '^(FROZEN_CACHE|CACHE) *=' /usr/share/emscripten/.emscripten
  echo
  echo "FROZEN_CACHE = False"
  echo "CACHE = '$cache'"
} >"$config"
export EM_CONFIG="$config"
unset EM_CACHE
# emscripten's JavaScript tools use Debian's node modules (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export EMCC_CORES="$jobs"

wasm="$native/web-wasm"
# A build folder made from another source folder (the page's sources moved) is made anew.
if [ -f "$wasm/CMakeCache.txt" ] &&
  ! grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$repo/src/frontends/web" "$wasm/CMakeCache.txt"; then
  rm -rf "$wasm"
fi
if [ ! -f "$wasm/CMakeCache.txt" ]; then
  emcmake cmake -S "$repo/src/frontends/web" -B "$wasm" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$wasm" -j"$jobs"

# The sound library comes from the pinned npm package: libopenmpt as its package builds it.
player="$repo/src/frontends/web/node_modules/chiptune3"
if [ ! -f "$player/libopenmpt.worklet.js" ]; then
  (cd "$repo/src/frontends/web" && npm ci --no-audit --no-fund --silent)
fi

# The sound is stored gzip-compressed (the page unpacks it): libopenmpt's WebAssembly as
# its own file and the effects module. The desktop's effects module is made apart from this.
stage=$(mktemp -d)
trap 'rm -rf "$stage" "$stage.list"' EXIT
mkdir -p "$stage/chiptune3"
cp "$wasm/tessaly.js" "$wasm/tessaly.wasm" "$stage/"
cp "$repo"/src/frontends/web/page/* "$stage/"
cp "$player/LICENSE" "$stage/chiptune3/"
node "$repo/src/frontends/web/split-libopenmpt.mjs" "$player/libopenmpt.worklet.js" \
  "$stage/chiptune3/libopenmpt.worklet.js" "$stage/chiptune3/libopenmpt.wasm.gz"
"$native/make-soundfx" "$stage/soundfx.it"
gzip -9n "$stage/soundfx.it"
"$native/tessaly-world" build "$repo/worlds/demo" "$stage/demo.qor"
node "$repo/src/frontends/web/make-icons.mjs" "$stage"
# The service worker learns the build's name and files last, once they are all there.
node "$repo/src/frontends/web/stamp-worker.mjs" "$stage"

# What an earlier run wrote into OUT_DIR and this one does not goes; the list of what was
# written there is kept with the WebAssembly build, one for each OUT_DIR.
written="$wasm/written-$(printf %s "$out" | sha1sum | cut -c1-16).txt"
(cd "$stage" && find . -type f | sort) >"$stage.list"
if [ -f "$written" ]; then
  comm -23 "$written" "$stage.list" | while IFS= read -r stale; do rm -f "$out/$stale"; done
fi
# Before this list was kept, the page had these, now stored otherwise.
for stale in soundfx.it chiptune3/chiptune3.js chiptune3/chiptune3.worklet.js; do
  [ -e "$stage/$stale" ] || rm -f "$out/$stale"
done
mkdir -p "$out"
cp -R "$stage/." "$out/"
mv "$stage.list" "$written"
echo "The web page is in $out"
