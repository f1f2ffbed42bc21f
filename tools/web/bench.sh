#!/usr/bin/env bash
# The browser version's benchmark (bench.mjs) in headless Chromium, after building what it needs as
# make test-web does. Extra arguments go to bench.mjs (--loads N, --frames N).
set -euo pipefail
WEB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$WEB/../.." && pwd)
JOBS=${JOBS:-$(nproc)}

JOBS=$JOBS bash "$WEB/build-game.sh" >/dev/null
bash "$REPO/tools/install-deps.sh"
(cd "$REPO" && cmake --preset default >/dev/null && cmake --build --preset default -j "$JOBS" --target content_server >/dev/null)
# shellcheck source=browser-env.sh
source "$WEB/browser-env.sh"
web_browser_setup
node "$WEB/bench.mjs" --browser "$PELLO_BROWSER" --repo "$REPO" "$@"
