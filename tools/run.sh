#!/usr/bin/env bash
# Starts the game in a window; where no display can be opened, runs the headless autoplay demo.
set -uo pipefail
cd "$(dirname "$0")/.."
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  build/pello && exit 0
  echo "run: the window could not be opened; running the headless demo instead" >&2
else
  echo "run: no display; running the headless autoplay demo" >&2
fi
shot="$(pwd)/build/demo.png"
# One bot run, simulated as fast as the machine allows, capped at ten minutes of game time.
build/pello --headless --autoplay --runs 1 --fixed-dt 0.016667 --frames 36000 --summary \
  --screenshot "$shot" --data-dir "$(pwd)/build/demo-data"
echo "run: screenshot written to $shot"
