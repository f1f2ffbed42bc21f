#!/usr/bin/env bash
# Installs the Debian 12 packages the project builds and runs with; `install-deps.sh fuzz` also installs
# clang and its libFuzzer runtime for the fuzz targets, `install-deps.sh tidy` clang-tidy for `make tidy`.
# Xvfb gives the window tests a display of their own; postgresql gives the leaderboard store's tests a
# server of their own (they start it on a temporary folder). Idempotent and quiet when everything is there.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev
  libbox2d-dev nlohmann-json3-dev libssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
  libsqlite3-dev libpq-dev postgresql
  fonts-dejavu-core fonts-noto-cjk openssl
  xvfb
)
# Recommended by clang, so not pulled in by --no-install-recommends: the runtime holds libFuzzer.
[ "${1:-}" = "fuzz" ] && PACKAGES+=(clang libclang-rt-dev)
[ "${1:-}" = "tidy" ] && PACKAGES+=(clang-tidy)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null; then SUDO="sudo"; else
    echo "install-deps: need root or sudo to install: ${missing[*]}" >&2; exit 1
  fi
fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
