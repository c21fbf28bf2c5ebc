#!/usr/bin/env bash
# Makes the Debian package from a release build (build/package) and checks it without
# installing it: Debian's own checker accepts it, its dependencies resolve on this system
# (apt's simulation), and its programs run from the package's files unpacked into a scratch
# folder, with their settings and data kept in that folder too. The system is left as it was.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
out=build/package
fail() {
  echo "check-package: $*" >&2
  exit 1
}

cmake -S . -B "$out" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >"$out.configure.log" 2>&1 ||
  { cat "$out.configure.log" >&2; fail "the configure failed"; }
cmake --build "$out" -j"$jobs" >"$out.build.log" 2>&1 ||
  { cat "$out.build.log" >&2; fail "the build failed"; }
rm -f "$out"/tessaly_*.deb
(cd "$out" && cpack -G DEB) >"$out.cpack.log" 2>&1 || { cat "$out.cpack.log" >&2; fail "cpack failed"; }
deb=$(realpath "$out"/tessaly_*.deb)

# What the package holds and needs.
contents=$(dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }')
for path in /usr/bin/tessaly /usr/bin/tessaly-run /usr/bin/tessaly-world \
  /usr/share/tessaly/soundfx.it /usr/share/applications/tessaly.desktop \
  /usr/share/metainfo/io.github.tessaly.Tessaly.metainfo.xml /usr/share/mime/packages/tessaly.xml \
  /usr/share/icons/hicolor/scalable/apps/tessaly.svg /usr/share/man/man6/tessaly.6.gz \
  /usr/share/man/man6/tessaly-run.6.gz /usr/share/man/man6/tessaly-world.6.gz \
  /usr/share/doc/tessaly/copyright /usr/share/doc/tessaly/changelog.gz; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libsdl2-2.0-0 libopenmpt0 libpng16-16 libstdc++6; do
  grep -q "\b$library\b" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
version=$(dpkg-deb -f "$deb" Version)

# Debian's checker: no error and no warning.
lintian --fail-on error,warning "$deb" \
  >"$out.lintian.log" 2>&1 || { cat "$out.lintian.log" >&2; fail "lintian found faults"; }
# apt resolves what the package needs without installing anything.
apt-get install --simulate -qq --no-install-recommends "$deb" >"$out.simulate.log" 2>&1 ||
  { cat "$out.simulate.log" >&2; fail "the package's dependencies do not resolve"; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root="$work/root"
dpkg-deb -x "$deb" "$root"
# The programs' own folders point into the scratch folder, so nothing of the user's is read
# or written.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
export XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
bin="$root/usr/bin"
"$bin/tessaly-run" --version >"$work/version.txt" || fail "tessaly-run --version failed"
grep -qF "$version" "$work/version.txt" || fail "tessaly-run --version said: $(cat "$work/version.txt")"
cp "$out/demo.qor" "$work/demo.qor"
"$bin/tessaly-world" info "$work/demo.qor" >"$work/info.txt" || fail "tessaly-world info failed"
grep -q '^World name: ' "$work/info.txt" || fail "tessaly-world info printed no header"
# The packaged runner finds the packaged effects module beside it, in ../share/tessaly.
"$bin/tessaly-run" "$work/demo.qor" --keys scripts/demo-walk.keys --wav "$work/demo.wav" ||
  fail "the packaged tessaly-run could not write the demo walk's sounds"
# The desktop program loads its libraries and Qt's platform plugins.
QT_QPA_PLATFORM=offscreen "$bin/tessaly" --version >/dev/null 2>&1 || fail "tessaly --version failed"
echo "package $(basename "$deb"): lintian-clean, its dependencies resolve, tessaly-run $version and tessaly-world run from its files"
