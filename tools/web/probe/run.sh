#!/usr/bin/env bash
# Builds the toolchain probe against the web libraries (building them first when needed) and runs it
# in headless Chromium; exits non-zero unless every check passed. Installs what it needs (root or
# sudo): Chromium's headless shell when no Chromium is found, the probe's font, npm.
#
# The browser is $CHROMIUM, else the first of chromium, chromium-headless-shell, chromium-browser,
# google-chrome on PATH. The build goes to $PROBE_BUILD_DIR (default build/web-probe).
set -euo pipefail

PROBE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
WEB=$(dirname "$PROBE")
REPO=$(cd "$WEB/../.." && pwd)
BUILD=${PROBE_BUILD_DIR:-$REPO/build/web-probe}
FONT=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf

# shellcheck source=../browser-env.sh
source "$WEB/browser-env.sh"

bash "$WEB/build-libs.sh"
fonts=()
[ -f "$FONT" ] || fonts+=(fonts-dejavu-core)
web_browser_setup "${fonts[@]}"

# shellcheck source=../emsdk-env.sh
source "$WEB/emsdk-env.sh"
emcmake cmake -S "$PROBE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPROBE_FONT="$FONT" >/dev/null
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}"
node "$PROBE/run-probe.mjs" --browser "$PELLO_BROWSER" --page "$BUILD/probe.html"
