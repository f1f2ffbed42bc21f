#!/usr/bin/env bash
# Starts the dev content server on a free loopback port and the game in a window pointed at it; where
# no display can be opened, runs the headless autoplay demo against it instead.
set -uo pipefail
cd "$(dirname "$0")/.."

server_log="$(mktemp)"
build/content_server content >"$server_log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; rm -f "$server_log"' EXIT
# Its first line is the content base address; wait a moment for it.
server=""
for _ in $(seq 50); do
  server="$(head -n 1 "$server_log" 2>/dev/null)"
  case "$server" in http://127.0.0.1:*/cdn/html5-common/) break ;; esac
  server=""
  sleep 0.1
done
if [ -z "$server" ]; then
  echo "run: the content server did not start; the game runs without its promotions" >&2
  server_flag=()
else
  echo "run: content server at $server" >&2
  server_flag=(--content-server "$server")
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  build/pello "${server_flag[@]}" && exit 0
  echo "run: the window could not be opened; running the headless demo instead" >&2
else
  echo "run: no display; running the headless autoplay demo" >&2
fi
shot="$(pwd)/build/demo.png"
# One bot run, simulated as fast as the machine allows, capped at ten minutes of game time.
build/pello --headless --autoplay --runs 1 --fixed-dt 0.016667 --frames 36000 --summary \
  --screenshot "$shot" --data-dir "$(pwd)/build/demo-data" "${server_flag[@]}"
echo "run: screenshot written to $shot"
