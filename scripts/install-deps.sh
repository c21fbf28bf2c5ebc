#!/usr/bin/env bash
# Installs the Debian packages Tessaly builds and tests with, only those that are missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev googletest libbenchmark-dev libpng-dev
  libopenmpt-dev libsdl2-dev libxmp-dev
  nlohmann-json3-dev libcli11-dev libtomlplusplus-dev libzip-dev
  imagemagick unifont
  qt6-base-dev libgl-dev
  xvfb xdotool openbox x11-utils
  clang-14 libclang-rt-14-dev
  man-db appstream dpkg-dev file lintian
  emscripten chromium
)
# The web page's sound library and the browser tests' driver come from npm; a Node.js that
# brings its own npm needs no Debian npm.
command -v npm >/dev/null || packages+=(npm)
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

# The npm packages, as pinned in the lock file, when they are not there yet.
# The web page's, and the language server test's protocol client.
install_npm_packages() {
  local root folder
  root="$(cd "$(dirname "$0")/.." && pwd)"
  for folder in "$root/src/frontends/web" "$root/tests/tools/language-client"; do
    # A copy of the lock file they were installed from tells whether they are current.
    if ! cmp -s "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json"; then
      (cd "$folder" && npm ci --no-audit --no-fund --loglevel=error)
      cp "$folder/package-lock.json" "$folder/node_modules/.installed-lock.json"
    fi
  done
}

if [ ${#missing[@]} -eq 0 ]; then
  install_npm_packages
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
# Another install may be running: wait for the package manager's locks rather than fail.
# apt-get waits for the dpkg lock when told to, but "update" gives up at once on the lock
# of the package lists while another update holds it, so it is tried again meanwhile.
lock_wait=600
apt=(apt-get -o "DPkg::Lock::Timeout=$lock_wait")
if [ -n "$sudo" ]; then apt=("$sudo" "${apt[@]}"); fi
for ((waited = 0; ; waited += 5)); do
  if output=$("${apt[@]}" update -qq 2>&1); then
    [ -n "$output" ] && echo "$output" >&2
    break
  fi
  if ! grep -q "Could not get lock" <<<"$output" || [ $waited -ge $lock_wait ]; then
    echo "$output" >&2
    exit 1
  fi
  [ $waited -eq 0 ] && echo "Waiting for another package install to finish..."
  sleep 5
done
"${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
install_npm_packages
