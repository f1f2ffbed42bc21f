#!/usr/bin/env bash
# make web-run: serves the browser build (build/web, from make web) on a free loopback port with the
# cross-origin isolation it needs, and the sample content on the same origin (the content server behind
# /cdn/, its feeds naming this address); prints the page's address first, then one line per request.
# Builds the content server natively when it is missing. Ctrl-C stops both.
set -euo pipefail
REPO=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cd "$REPO"
[ -f build/web/pello.js ] || { echo "web-run: no browser build in build/web; run make web first" >&2; exit 1; }
if [ ! -x build/content_server ]; then
  bash tools/install-deps.sh
  cmake --preset default >/dev/null
  cmake --build --preset default --target content_server -j "${JOBS:-$(nproc)}" >/dev/null
fi
command -v node >/dev/null || { echo "web-run: node is missing (Debian: nodejs)" >&2; exit 1; }
exec node tools/web/serve.mjs build/web --content build/content_server content
