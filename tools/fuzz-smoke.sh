#!/usr/bin/env bash
# Runs every fuzz target of build/fuzz for a while (FUZZ_SECONDS, default 30) from its seeds in
# tests/fuzz/corpus/<target>/ and with its dictionary tests/fuzz/dict/<target>.dict, where there are
# some. New inputs go to a scratch corpus that is removed at the end; a crash or a hang leaves its input
# in build/fuzz/artifacts/ and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir -p build/fuzz/artifacts
status=0
for source in tests/fuzz/*_fuzz.cpp; do
  name="$(basename "$source" .cpp)"
  mkdir -p "$scratch/$name"
  seeds=()
  [ -d "tests/fuzz/corpus/$name" ] && seeds+=("tests/fuzz/corpus/$name")
  dict=()
  [ -f "tests/fuzz/dict/$name.dict" ] && dict+=(-dict="tests/fuzz/dict/$name.dict")
  printf '%-24s ' "$name"
  if build/fuzz/"$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 "${dict[@]}" \
      -artifact_prefix=build/fuzz/artifacts/"$name"- "$scratch/$name" "${seeds[@]}" \
      >"$scratch/$name.log" 2>&1; then
    grep -o 'stat::number_of_executed_units: *[0-9]*' "$scratch/$name.log" | grep -o '[0-9]*$' | sed 's/$/ runs/'
  else
    status=1
    echo "FAILED"
    tail -n 40 "$scratch/$name.log"
  fi
done
exit "$status"
