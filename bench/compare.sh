#!/usr/bin/env bash
# Whole-process figures of the game beside its floors and a peer, each the median of several runs side by
# side in the same run, printed with their ratios and the targets they are held to:
# - start-up without a display (`--no-render`, one frame and exit) beside a program that only links SDL2
#   and exits (bench/floor/sdl_floor.cpp), with the drawn headless start-up (`--headless`) next to it;
# - the same core loop written for Godot 3 (bench/peer/), run by Godot's headless server at a fixed 60
#   frames a second: start-up, peak memory, and the cost of a play frame, the slope between a short and a
#   long run (both on saved data, so neither writes a first launch's files, and long enough that what a
#   run costs once, start-up and exit, cancels out);
# - in a window on a virtual display without a GPU (Xvfb, 1280 x 1024, nothing forced by the
#   environment): the game's first frame (one frame and exit) beside the window floor, a program that only
#   starts SDL's video, opens one window and presents one frame (bench/floor/window_floor.cpp); a five-run
#   bot session against the dev content server, its CPU a frame, work a frame and peak memory, and its
#   slowest frame in each state; and the CPU a frame of a window four times larger.
#
#   bench/compare.sh             build, then measure (with the window figures when Xvfb is installed)
#   bench/compare.sh --no-window skip the window figures
#   RUNS=7 bench/compare.sh      more runs per figure (default 5)
#   PELLO=path bench/compare.sh  measure that build of the game (the floors and the peer are built here)
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${RUNS:-5}
WINDOW=1
[ "${1:-}" = "--no-window" ] && WINDOW=0
SHORT=3001  # frames of the short and the long run: the difference is spent in play
LONG=12001

sudo_if_needed() { if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then sudo "$@"; else "$@"; fi; }
if ! command -v godot3-server >/dev/null; then
  echo "compare: installing Godot 3's headless server (godot3-server)"
  sudo_if_needed apt-get update -qq
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq godot3-server >/dev/null
fi

cmake --preset release >/dev/null
cmake --build --preset release --target pello sdl_floor window_floor content_server >/dev/null
PELLO=${PELLO:-build/release/pello}  # another build of the game may be measured the same way
WORK=$(mktemp -d)
cleanup() { rm -rf "$WORK"; }
trap cleanup EXIT
# Godot writes its import cache into the project: it runs on a copy.
cp -r bench/peer "$WORK/peer"
export LANG=C.UTF-8

# measure NAME CMD...: runs CMD, appends "microseconds kilobytes user+system-seconds" of the run to
# $WORK/NAME.
measure() {
  local name=$1
  shift
  local start end
  start=$(date +%s%N)
  /usr/bin/time -f "%M %U %S" -o "$WORK/time" "$@" >"$WORK/out" 2>/dev/null
  end=$(date +%s%N)
  # The last line: a command that fails has a line of its own before it.
  read -r kb user system < <(tail -1 "$WORK/time")
  echo "$(((end - start) / 1000)) $kb $(awk -v u="$user" -v s="$system" 'BEGIN {print u + s}')" >>"$WORK/$name"
}
# median NAME COLUMN: the median of a column (1 microseconds, 2 kilobytes, 3 CPU seconds) of a figure.
median() { sort -g -k"$2" "$WORK/$1" | awk -v c="$2" '{v[NR]=$c} END {print v[int((NR+1)/2)]}'; }
ms() { awk -v us="$1" 'BEGIN {printf "%.1f", us / 1000}'; }
mib() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }
per_frame() { awk -v a="$(median "$1" 1)" -v b="$(median "$2" 1)" -v n=$((LONG - SHORT)) 'BEGIN {printf "%.4f", (b - a) / n / 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN {print (v != "" && v + 0 <= t ? "met" : "NOT met")}'; }
row() { printf '%-46s %12s %12s %8s  %s\n' "$@"; }

peer=(godot3-server --path "$WORK/peer" --fixed-fps 60)
# A player's launches find the saved data of the first one; start-up is timed so, and on a first launch
# too, which also writes the saved data and the analytics log and syncs them to disk.
launched=("$PELLO" --fixed-dt 0.016667 --data-dir "$WORK/launched")
"${launched[@]}" --no-render --frames 1 >/dev/null 2>&1

echo "compare: $RUNS runs of each figure"
for _ in $(seq "$RUNS"); do
  measure sdl_floor build/release/sdl_floor
  measure pello_first "${launched[@]}" --no-render --frames 1
  measure pello_drawn_first "${launched[@]}" --headless --frames 1
  rm -rf "$WORK/fresh"
  measure pello_first_launch "$PELLO" --fixed-dt 0.016667 --data-dir "$WORK/fresh" --no-render --frames 1
  measure peer_first "${peer[@]}" --frames=1
  measure pello_short "${launched[@]}" --no-render --autoplay --seed 7 --frames $SHORT
  measure pello_long "${launched[@]}" --no-render --autoplay --seed 7 --frames $LONG
  measure peer_short "${peer[@]}" --frames=$SHORT
  measure peer_long "${peer[@]}" --frames=$LONG
  measure pello_drawn "${launched[@]}" --headless --autoplay --seed 7 --frames $LONG
done
peer_work=$("${peer[@]}" --frames=$SHORT 2>/dev/null | sed -n 's/^frames [0-9]* //p')
game_work=$("${launched[@]}" --no-render --autoplay --seed 7 --frames $SHORT --summary 2>/dev/null |
  grep -o '"deaths":\[[^]]*\]\|"landings":[0-9]*' | tr '\n' ' ')

floor=$(median sdl_floor 1) first=$(median pello_first 1) drawn_first=$(median pello_drawn_first 1)
first_launch=$(median pello_first_launch 1) peer_first=$(median peer_first 1)
rss=$(median pello_long 2) peer_rss=$(median peer_long 2) drawn_rss=$(median pello_drawn 2)
frame=$(per_frame pello_short pello_long) peer_frame=$(per_frame peer_short peer_long)

echo
row figure pello "floor/peer" ratio target
row "start-up to first frame (--no-render)" "$(ms "$first") ms" "$(ms "$floor") ms" "$(ratio "$first" "$floor")" \
  "SDL2 alone, <= 1.5: $(verdict "$(ratio "$first" "$floor")" 1.5)"
row "  drawn headless (--headless)" "$(ms "$drawn_first") ms" "$(ms "$floor") ms" "$(ratio "$drawn_first" "$floor")" \
  "SDL2 alone"
row "  the same, against the peer" "$(ms "$first") ms" "$(ms "$peer_first") ms" "$(ratio "$first" "$peer_first")" \
  "<= 0.33: $(verdict "$(ratio "$first" "$peer_first")" 0.3334)"
row "  on a first launch (saved data written)" "$(ms "$first_launch") ms" "$(ms "$peer_first") ms" \
  "$(ratio "$first_launch" "$peer_first")" "-"
row "peak memory (--no-render, $LONG frames)" "$(mib "$rss") MiB" "$(mib "$peer_rss") MiB" "$(ratio "$rss" "$peer_rss")" \
  "<= 0.50: $(verdict "$(ratio "$rss" "$peer_rss")" 0.5)"
row "peak memory (pictures drawn, $LONG frames)" "$(mib "$drawn_rss") MiB" - - \
  "<= 40 MiB: $(verdict "$(mib "$drawn_rss")" 40)"
row "cost of a play frame (--no-render)" "$frame ms" "$peer_frame ms" "$(ratio "$frame" "$peer_frame")" \
  "<= 1: $(verdict "$(ratio "$frame" "$peer_frame")" 1)"
echo "  in $SHORT frames, the game: $game_work; the peer: $peer_work"

[ "$WINDOW" = 1 ] || exit 0
if ! command -v Xvfb >/dev/null; then
  echo "compare: Xvfb is not installed: no window figures"
  exit 0
fi

# start_xvfb SIZE: a virtual display without a GPU, its name in $display.
xvfbs=()
start_xvfb() {
  local size=$1 number
  for number in $(seq $((90 + RANDOM % 100)) 299); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] || break
  done
  Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfbs+=($!)
  display=":$number"
  for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$number" ] && return
    sleep 0.1
  done
}
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  for pid in "${xvfbs[@]}"; do kill "$pid" 2>/dev/null; done
  rm -rf "$WORK"
}
start_xvfb 1280x1024
small=$display
# The more-games screen and the banner get their feeds from the dev content server.
build/release/tools/content_server content >"$WORK/server.log" 2>&1 &
server_pid=$!
for _ in $(seq 50); do
  server=$(head -n 1 "$WORK/server.log" 2>/dev/null)
  case "$server" in http://127.0.0.1:*/cdn/html5-common/) break ;; esac
  server=""
  sleep 0.1
done
[ -n "$server" ] || echo "compare: the content server did not start; the session runs without promotions"
content=()
[ -n "$server" ] && content=(--content-server "$server")
# Nothing is forced: SDL picks its drivers as on a player's desktop, and the game its display.
unset SDL_RENDER_DRIVER SDL_VIDEODRIVER SDL_AUDIODRIVER

window=("$PELLO" --data-dir "$WORK/window-launched" "${content[@]}")
DISPLAY=$small "${window[@]}" --frames 1 >/dev/null 2>&1
for _ in $(seq "$RUNS"); do
  measure window_floor env DISPLAY="$small" build/release/window_floor
  measure window_first env DISPLAY="$small" "${window[@]}" --frames 1
done
window_floor=$(median window_floor 1) window_first=$(median window_first 1)
echo
row "first frame in a window (one frame and exit)" "$(ms "$window_first") ms" "$(ms "$window_floor") ms" \
  "$(ratio "$window_first" "$window_floor")" "window floor, <= 1.25: $(verdict "$(ratio "$window_first" "$window_floor")" 1.25)"

echo "compare: a five-run bot session in a window on $small (at most 20 minutes)"
# A stopped session still prints its summary: a bot that will not fall ends the session on time.
DISPLAY=$small timeout -s TERM 1200 /usr/bin/time -f "%M %U %S" -o "$WORK/session.time" "$PELLO" \
  --autoplay --runs 5 --summary --data-dir "$WORK/window-data" --frame-log "$WORK/frames.log" \
  "${content[@]}" >"$WORK/session.out" 2>"$WORK/session.err" || true
summary=$(tail -1 "$WORK/session.out")
read -r kb user system < <(tail -1 "$WORK/session.time")
frames=$(echo "$summary" | sed -n 's/.*"frames":\([0-9]*\).*/\1/p')
cpu=$(awk -v u="$user" -v s="$system" -v n="${frames:-0}" 'BEGIN {printf "%.2f", (n > 0 ? (u + s) * 1000 / n : 0)}')
field() { echo "$summary" | sed -n "s/.*\"frameMs\":{[^}]*\"$1\":\([0-9.]*\).*/\1/p"; }
p99=$(field p99) worst=$(field max)
echo "  $(grep -o 'display: .*' "$WORK/session.err" | head -1)"
row "CPU a frame in a window (5 runs)" "$cpu ms" - - "<= 1.5 ms: $(verdict "$cpu" 1.5)"
row "work a frame, 99th percentile" "$p99 ms" - - "<= 4 ms: $(verdict "$p99" 4)"
row "work a frame, slowest" "$worst ms" - - "<= 8.3 ms: $(verdict "$worst" 8.3)"
row "peak memory in a window" "$(mib "$kb") MiB" - - "<= 40 MiB: $(verdict "$(mib "$kb")" 40)"
echo "  frames $frames, p50 $(field p50) ms, $(echo "$summary" | grep -o '"deaths":\[[^]]*\]'),"\
  "more games listed $(echo "$summary" | sed -n 's/.*"ourGamesListed":\([0-9]*\).*/\1/p')"
echo "  slowest frame of each state (frame, state, ms):"
awk '!/^#/ {
       s = $2; sub(/\+.*/, "", s)
       if ($2 ~ /\+load/) s = s "+load"
       if ($2 ~ /\+games/) s = "more games"
       if (!(s in worst) || $3 > worst[s]) { worst[s] = $3; at[s] = $1 }
       if ($2 ~ /HOME/ && !home) { home = 1; print "    " $1, "first home frame", $3 }
     }
     END { for (s in worst) print "    " at[s], s, worst[s] }' "$WORK/frames.log" | sort -k2

# The same frames in a window four times larger (twice as wide and tall): the frame is drawn at its own
# size either way, only putting it into the window grows with the window.
start_xvfb 2560x2048
large=$display
for size in small large; do
  eval "screen=\$$size"
  mkdir -p "$WORK/$size-data"
  [ "$size" = large ] && echo '{"fullscreen":false,"height":1884,"width":1060}' >"$WORK/$size-data/window.json"
  [ "$size" = small ] && echo '{"fullscreen":false,"height":942,"width":530}' >"$WORK/$size-data/window.json"
  for _ in $(seq "$RUNS"); do
    measure "window_$size" env DISPLAY="$screen" "$PELLO" --autoplay --seed 7 --frames 1801 --data-dir "$WORK/$size-data"
    measure "window_${size}_first" env DISPLAY="$screen" "$PELLO" --frames 1 --data-dir "$WORK/$size-data"
  done
done
# CPU a frame: a run's, less that of a run of one frame (start-up and exit).
cpu_per_frame() { awk -v a="$(median "window_$1_first" 3)" -v b="$(median "window_$1" 3)" 'BEGIN {printf "%.3f", (b - a) * 1000 / 1800}'; }
small_cpu=$(cpu_per_frame small) large_cpu=$(cpu_per_frame large)
row "CPU a frame, window 530 x 942 (1800 frames)" "$small_cpu ms" - - -
row "  and four times larger, 1060 x 1884" "$large_cpu ms" - "$(ratio "$large_cpu" "$small_cpu")" \
  "< 2: $(verdict "$(ratio "$large_cpu" "$small_cpu")" 1.999)"
