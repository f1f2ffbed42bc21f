#!/usr/bin/env bash
# Builds the browser version of the game from nothing into build/web/ (the page, pello.js, pello.wasm,
# pello.worker.js, pello.data): the web libraries first (build-libs.sh, which does nothing once they are
# in its cache), then the game with emcmake in build/web-build. Installs what it needs (root or sudo):
# the fonts it packages and fonttools, which cuts the CJK fonts down.
# JOBS sets the parallel compile jobs (default: the number of cores).
set -euo pipefail

WEB=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
REPO=$(cd "$WEB/../.." && pwd)
BUILD=${PELLO_WEB_BUILD_DIR:-$REPO/build/web-build}
JOBS=${JOBS:-$(nproc)}
APT_PACKAGES=(python3-fonttools fonts-dejavu-core fonts-noto-cjk)

fail() { echo "build-game: $*" >&2; exit 1; }

install_packages() {
  local missing=() p sudo=""
  for p in "${APT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || fail "need root or sudo to install ${missing[*]}"
    sudo=sudo
  fi
  echo "build-game: installing ${missing[*]}"
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

JOBS=$JOBS bash "$WEB/build-libs.sh"
install_packages
# shellcheck source=emsdk-env.sh
source "$WEB/emsdk-env.sh"
emcmake cmake -S "$REPO" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$BUILD" -j "$JOBS"
echo "build-game: the browser build is in $REPO/build/web (make web-run serves it)"
