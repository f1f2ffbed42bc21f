#!/usr/bin/env bash
# Whole-process figures of the game beside a peer: the same core loop written for Godot 3
# (bench/peer/), run by Godot's headless server at a fixed 60 frames a second. Each figure is the median
# of several runs; the ratios are printed with the targets they are held to.
#
#   bench/compare.sh             build, then measure (with a window session when Xvfb is installed)
#   bench/compare.sh --no-window skip the five-run session in a window
#   RUNS=7 bench/compare.sh      more runs per figure (default 5)
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${RUNS:-5}
WINDOW=1
[ "${1:-}" = "--no-window" ] && WINDOW=0
SHORT=600  # frames of the short and the long run: the difference is spent in play
LONG=5400

sudo_if_needed() { if [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null; then sudo "$@"; else "$@"; fi; }
if ! command -v godot3-server >/dev/null; then
  echo "compare: installing Godot 3's headless server (godot3-server)"
  sudo_if_needed apt-get update -qq
  sudo_if_needed env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq godot3-server >/dev/null
fi

cmake --preset release >/dev/null
cmake --build --preset release --target pello >/dev/null
PELLO=build/release/pello
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
# Godot writes its import cache into the project: it runs on a copy.
cp -r bench/peer "$WORK/peer"
export LANG=C.UTF-8

# measure NAME CMD...: runs CMD on a fresh data folder, appends "microseconds kilobytes" of the run to
# $WORK/NAME.
measure() {
  local name=$1
  shift
  local start end
  rm -rf "$WORK/data"
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$WORK/rss" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(((end - start) / 1000)) $(cat "$WORK/rss")" >>"$WORK/$name"
}
# median NAME COLUMN: the median of a column (1 microseconds, 2 kilobytes) of a figure's runs.
median() { sort -n -k"$2" "$WORK/$1" | awk -v c="$2" '{v[NR]=$c} END {print v[int((NR+1)/2)]}'; }

pello=("$PELLO" --headless --fixed-dt 0.016667 --data-dir "$WORK/data")
peer=(godot3-server --path "$WORK/peer" --fixed-fps 60)

echo "compare: $RUNS runs of each figure"
for _ in $(seq "$RUNS"); do
  measure pello_first "${pello[@]}" --no-render --frames 1
  measure peer_first "${peer[@]}" --frames=1
  measure pello_short "${pello[@]}" --no-render --autoplay --seed 7 --frames $SHORT
  measure pello_long "${pello[@]}" --no-render --autoplay --seed 7 --frames $LONG
  measure peer_short "${peer[@]}" --frames=$SHORT
  measure peer_long "${peer[@]}" --frames=$LONG
  measure pello_drawn "${pello[@]}" --autoplay --seed 7 --frames $LONG
done

ms() { awk -v us="$1" 'BEGIN {printf "%.1f", us / 1000}'; }
mib() { awk -v kb="$1" 'BEGIN {printf "%.1f", kb / 1024}'; }
per_frame() { awk -v a="$(median "$1" 1)" -v b="$(median "$2" 1)" -v n=$((LONG - SHORT)) 'BEGIN {printf "%.4f", (b - a) / n / 1000}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", (b > 0) ? a / b : 0}'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN {print (v <= t ? "met" : "NOT met")}'; }

first=$(median pello_first 1) peer_first=$(median peer_first 1)
rss=$(median pello_long 2) peer_rss=$(median peer_long 2) drawn_rss=$(median pello_drawn 2)
frame=$(per_frame pello_short pello_long) peer_frame=$(per_frame peer_short peer_long)

printf '\n%-44s %12s %12s %8s  %s\n' figure pello peer ratio "target"
printf '%-44s %10s ms %9s ms %8s  %s\n' "start-up to first frame (--no-render)" "$(ms "$first")" "$(ms "$peer_first")" \
  "$(ratio "$first" "$peer_first")" "<= 0.33: $(verdict "$(ratio "$first" "$peer_first")" 0.3334)"
printf '%-44s %9s MiB %8s MiB %8s  %s\n' "peak memory (--no-render, $LONG frames)" "$(mib "$rss")" "$(mib "$peer_rss")" \
  "$(ratio "$rss" "$peer_rss")" "<= 0.50: $(verdict "$(ratio "$rss" "$peer_rss")" 0.5)"
printf '%-44s %9s MiB %12s %8s  %s\n' "peak memory (drawing on, $LONG frames)" "$(mib "$drawn_rss")" - - \
  "<= 45 MiB: $(verdict "$(mib "$drawn_rss")" 45)"
printf '%-44s %10s ms %9s ms %8s  %s\n' "cost of a play frame (--no-render)" "$frame" "$peer_frame" \
  "$(ratio "$frame" "$peer_frame")" "<= 1: $(verdict "$(ratio "$frame" "$peer_frame")" 1)"

if [ "$WINDOW" = 1 ] && command -v Xvfb >/dev/null; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1400x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb 2>/dev/null; rm -rf "$WORK"' EXIT
  sleep 1
  echo "compare: a five-run bot session in a window on $display (software renderer; a few minutes)"
  summary=$(DISPLAY=$display SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy "$PELLO" --autoplay --runs 5 \
    --summary --data-dir "$WORK/window-data" --frame-log "$WORK/frames.log" 2>/dev/null | tail -1)
  worst=$(echo "$summary" | sed -n 's/.*"max":\([0-9.]*\).*/\1/p')
  printf '%-44s %10s ms %12s %8s  %s\n' "worst frame's work in a window (5 runs)" "$worst" - - \
    "< 16.7 ms: $(verdict "$worst" 16.69)"
  echo "frameMs: $(echo "$summary" | sed -n 's/.*"frameMs":\({[^}]*}\).*/\1/p'); slowest frames:"
  sort -k3 -n -r "$WORK/frames.log" | head -5 | sed 's/^/  /'
fi
