#!/usr/bin/env bash
# Kills the writers of the saved data at random moments: the settings store, the leaderboard and
# achievements files, and the analytics log, N times each (default 1000). After every kill each file must
# read as its last completed save or the next one, never as defaults or damaged; the analytics log may
# end in one cut line, which the next open drops. Exits non-zero on any loss.
#   tools/crash_test.sh [N]          PELLO_CRASH_SEED=<seed> repeats a run's kill moments.
set -uo pipefail
cd "$(dirname "$0")/.."
kills="${1:-1000}"
if ! [[ "$kills" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tools/crash_test.sh [number of kills]" >&2
  exit 2
fi
cmake --preset default >/dev/null && cmake --build --preset default --target pello_tests >/dev/null || exit 1

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
PELLO_CRASH_KILLS="$kills" build/default/pello_tests --gtest_filter='*CrashTest.*' >"$log" 2>&1
status=$?

grep -E '^[a-z ]+: [0-9]+ kills, [0-9]+ lost' "$log"
if [ "$status" -ne 0 ]; then
  grep -E -A2 'Failure' "$log" | head -40 >&2
fi
awk -F'[:,] *' '/^[a-z ]+: [0-9]+ kills, [0-9]+ lost/ { k += $2; l += $3 } END {
  printf "crash test: %d kills, %d lost saves\n", k, l }' "$log"
exit "$status"
