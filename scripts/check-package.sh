#!/usr/bin/env bash
# Makes the Debian package from a release build (build/package), installs it, runs the
# installed programs from /usr and removes the package again. The system is left as it
# was, also when a check fails: the package goes, and so does any package its install
# pulled in. Needs root (sudo otherwise), apt and no display.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${JOBS:-$(nproc)}
out=build/package
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
fail() {
  echo "check-package: $*" >&2
  exit 1
}
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'; }
installed_packages() {
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | sort
}

# An installed tessaly would be replaced and then removed: leave it alone.
if installed tessaly; then fail "a tessaly package is installed already; remove it first"; fi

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
  /usr/share/icons/hicolor/scalable/apps/tessaly.svg /usr/share/man/man6/tessaly.6 \
  /usr/share/man/man6/tessaly-run.6 /usr/share/man/man6/tessaly-world.6; do
  grep -qxF "$path" <<<"$contents" || fail "the package lacks $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libsdl2-2.0-0 libopenmpt0 libpng16-16 libstdc++6; do
  grep -q "\b$library\b" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
version=$(dpkg-deb -f "$deb" Version)

work=$(mktemp -d)
before="$work/before"
installed_packages >"$before"
cleanup() {
  if installed tessaly; then $sudo apt-get purge -y -qq tessaly >/dev/null; fi
  local added
  mapfile -t added < <(installed_packages | comm -13 "$before" -)
  if [ ${#added[@]} -gt 0 ]; then $sudo apt-get purge -y -qq "${added[@]}" >/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

$sudo apt-get install -y -qq --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "the package did not install"; }
for program in tessaly tessaly-run tessaly-world; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ] || fail "$program is not run from /usr/bin"
done
/usr/bin/tessaly-run --version >"$work/version.txt" || fail "tessaly-run --version failed"
grep -qF "$version" "$work/version.txt" || fail "tessaly-run --version said: $(cat "$work/version.txt")"
cp "$out/demo.qor" "$work/demo.qor"
/usr/bin/tessaly-world info "$work/demo.qor" >"$work/info.txt" || fail "tessaly-world info failed"
grep -q '^World name: ' "$work/info.txt" || fail "tessaly-world info printed no header"
# The installed runner finds the effects module in /usr/share/tessaly.
/usr/bin/tessaly-run "$work/demo.qor" --keys scripts/demo-walk.keys --wav "$work/demo.wav" ||
  fail "the installed tessaly-run could not write the demo walk's sounds"
# The desktop program loads its libraries and Qt's platform plugins.
QT_QPA_PLATFORM=offscreen /usr/bin/tessaly --version >/dev/null 2>&1 ||
  fail "tessaly --version failed"

$sudo apt-get purge -y -qq tessaly >/dev/null || fail "the package could not be removed"
left=$(while read -r path; do if [ -f "$path" ]; then echo "$path"; fi; done <<<"$contents")
[ -z "$left" ] || fail "files left behind after the package was removed:"$'\n'"$left"
echo "package $(basename "$deb"): installed, tessaly-run $version and tessaly-world run from /usr, removed cleanly"
