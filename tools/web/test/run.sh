#!/usr/bin/env bash
# make test-web: builds the browser version (make web) and the native game and content server, then runs
# the browser tests (web_test.mjs) in headless Chromium, installing what they need (see browser-env.sh).
# Screenshots go to build/web-test/. JOBS sets the parallel compile jobs.
set -euo pipefail
WEB=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
REPO=$(cd "$WEB/../.." && pwd)
JOBS=${JOBS:-$(nproc)}

JOBS=$JOBS bash "$WEB/build-game.sh"
bash "$REPO/tools/install-deps.sh"
(cd "$REPO" && cmake --preset default >/dev/null && cmake --build --preset default -j "$JOBS" --target pello content_server)
# shellcheck source=../browser-env.sh
source "$WEB/browser-env.sh"
web_browser_setup
node "$WEB/test/web_test.mjs" --browser "$PELLO_BROWSER" --repo "$REPO"
