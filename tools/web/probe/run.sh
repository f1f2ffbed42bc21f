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

fail() { echo "probe: $*" >&2; exit 1; }

apt_install() {
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "need root or sudo to install $*"
    sudo=sudo
  fi
  echo "probe: installing $*"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$@" >/dev/null
}

find_browser() {
  if [ -n "${CHROMIUM:-}" ]; then
    command -v "$CHROMIUM" || fail "CHROMIUM=$CHROMIUM is not a program"
    return
  fi
  local name
  for name in chromium chromium-headless-shell chromium-browser google-chrome; do
    command -v "$name" && return
  done
  return 1
}

# npm ci again only when the lock file changed since the last install.
install_node_modules() {
  local stamp="$WEB/node_modules/.pello-lock.sha256" want
  want=$(sha256sum <"$WEB/package-lock.json")
  if [ "$(cat "$stamp" 2>/dev/null)" != "$want" ]; then
    (cd "$WEB" && npm ci --no-audit --no-fund --loglevel=error)
    echo "$want" >"$stamp"
  fi
}

bash "$WEB/build-libs.sh"
missing=()
[ -f "$FONT" ] || missing+=(fonts-dejavu-core)
command -v npm >/dev/null || missing+=(npm)
find_browser >/dev/null || missing+=(chromium-headless-shell)
[ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"
browser=$(find_browser) || fail "no Chromium found"
install_node_modules

# shellcheck source=../emsdk-env.sh
source "$WEB/emsdk-env.sh"
emcmake cmake -S "$PROBE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPROBE_FONT="$FONT" >/dev/null
cmake --build "$BUILD" -j "${JOBS:-$(nproc)}"
node "$PROBE/run-probe.mjs" --browser "$browser" --page "$BUILD/probe.html"
