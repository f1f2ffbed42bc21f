#!/usr/bin/env bash
# Starts the dev content server and a local leaderboard service on free loopback ports and the game in a
# window pointed at both; where no display can be opened, runs the headless autoplay demo against them.
set -uo pipefail
cd "$(dirname "$0")/.."

server_log="$(mktemp)"
board_log="$(mktemp)"
build/content_server content >"$server_log" 2>&1 &
server_pid=$!
# The board is kept between runs in build/, beside the demo's data folder.
build/leaderboard_server --db build/leaderboard.db >"$board_log" 2>&1 &
board_pid=$!
trap 'kill "$server_pid" "$board_pid" 2>/dev/null; wait "$server_pid" "$board_pid" 2>/dev/null; rm -f "$server_log" "$board_log"' EXIT

# The first line each prints is its base address; wait a moment for it.
first_line() {
  local log="$1" pattern="$2" line=""
  for _ in $(seq 50); do
    line="$(head -n 1 "$log" 2>/dev/null)"
    [[ "$line" =~ $pattern ]] && { echo "$line"; return; }
    sleep 0.1
  done
}

flags=()
server="$(first_line "$server_log" '^http://127\.0\.0\.1:[0-9]+/cdn/html5-common/$')"
if [ -z "$server" ]; then
  echo "run: the content server did not start; the game runs without its promotions" >&2
else
  echo "run: content server at $server" >&2
  flags+=(--content-server "$server")
fi
board="$(first_line "$board_log" '^http://127\.0\.0\.1:[0-9]+/$')"
if [ -z "$board" ]; then
  echo "run: the leaderboard service did not start; the game keeps its leaderboard on this machine" >&2
else
  echo "run: leaderboard service at $board" >&2
  flags+=(--leaderboard-server "$board")
fi

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  build/pello "${flags[@]}" && exit 0
  echo "run: the window could not be opened; running the headless demo instead" >&2
else
  echo "run: no display; running the headless autoplay demo" >&2
fi
shot="$(pwd)/build/demo.png"
# One bot run, simulated as fast as the machine allows, capped at ten minutes of game time.
build/pello --headless --autoplay --runs 1 --fixed-dt 0.016667 --frames 36000 --summary \
  --screenshot "$shot" --data-dir "$(pwd)/build/demo-data" "${flags[@]}"
echo "run: screenshot written to $shot"
