#!/usr/bin/env bash
# Serves a built web page folder on localhost: scripts/serve-web.sh FOLDER [PORT]
# (8000 by default; 0 picks a free port). The address is printed first.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: $0 FOLDER [PORT]" >&2; exit 2; }
exec node "$(dirname "$0")/../src/frontends/web/serve.mjs" "$1" "${2:-8000}"
