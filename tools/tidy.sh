#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over the project's own sources (the game's folders,
# tests/, bench/, server/ and tools/; not build/ or other people's headers), with the compile commands of
# build/default. Prints the findings, keeps the full output in build/default/tidy.log, and fails when
# there is any finding or clang-tidy could not process a file.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs="${JOBS:-$(nproc)}"
log=build/default/tidy.log
if [ ! -f build/default/compile_commands.json ]; then
  echo "tidy: build/default/compile_commands.json is missing: run cmake --preset default" >&2; exit 1
fi
sources="$(pwd)/(platform|base|assets|widgets|screens|play|scenes|replay|app|server|tools|tests|bench)/"
echo "tidy: clang-tidy over $(grep -cE "\"file\": \"$sources" build/default/compile_commands.json) files"
run-clang-tidy -p build/default -j "$jobs" -quiet "^$sources" >"$log.raw" 2>&1
status=$?
# run-clang-tidy always asks for colour; drop it, the command lines and the per-file counts of the
# diagnostics that were filtered out (system and third-party headers).
sed -E 's/\x1b\[[0-9;]*m//g' "$log.raw" | grep -v -e '^clang-tidy-[0-9.]* ' -e 'warnings\? generated\.$' >"$log"
rm -f "$log.raw"
cat "$log"
findings="$(grep -cE '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$log")"
if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
  echo "tidy: $findings finding(s); the output is in $log" >&2; exit 1
fi
echo "tidy: clean"
