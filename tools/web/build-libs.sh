#!/usr/bin/env bash
# Builds the libraries of the browser build from Debian's own source packages with Debian's
# emscripten, for wasm32 with -pthread and -O2 (the recipes are in lib-recipes.sh), on a machine that
# reaches nothing but Debian's archive. Installs what it needs first (root or sudo).
#
# The result is a writable copy of emscripten's cache with the libraries in its sysroot's usr/, outside
# the checkout, in $PELLO_WEB_CACHE (default ${XDG_CACHE_HOME:-$HOME/.cache}/pello-web) under a key of
# this folder's scripts, the source packages' versions and emscripten's version. With that copy in
# place a run does nothing; a build goes to a temporary folder that is renamed into place only when
# complete. tools/web/emsdk-env.sh points the environment at the copy.
#
#   build-libs.sh                 build when needed; one line per library with its time
#   build-libs.sh --print-cache   print the copy's path (fails when it is not built)
# JOBS sets the parallel compile jobs (default: the number of cores).
set -euo pipefail

TOOLS=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
ROOT=${PELLO_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pello-web}
JOBS=${JOBS:-$(nproc)}
APT_PACKAGES=(emscripten cmake ninja-build make pkg-config dpkg-dev xz-utils bzip2 perl)
# A copy is removed once another has been built and it has not been used for this long.
STALE_MINUTES=60

# shellcheck source=lib-recipes.sh
source "$TOOLS/lib-recipes.sh"

fail() { echo "build-libs: $*" >&2; exit 1; }

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"
  elif command -v sudo >/dev/null; then sudo "$@"
  else fail "need root or sudo to run: $*"; fi
}

install_packages() {
  local missing=() p
  for p in "${APT_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "build-libs: installing ${missing[*]}"
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# Debian's source index for this release: without one, a deb-src twin of each deb822 "deb" entry of
# the machine's own sources, in a file of its own.
enable_sources() {
  if [ -z "$(apt-get indextargets --format '$(FILENAME)' 'Identifier: Sources')" ]; then
    local codename list=/etc/apt/sources.list.d/pello-web-src.sources
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    echo "build-libs: adding Debian's source packages of $codename to apt ($list)"
    awk -v codename="$codename" -f "$TOOLS/deb-src.awk" /etc/apt/sources.list.d/*.sources \
      | as_root tee "$list" >/dev/null
    [ -s "$list" ] || fail "no deb822 source of $codename in /etc/apt/sources.list.d to mirror"
    as_root apt-get update -qq
  elif ! apt-cache showsrc --only-source zlib 2>/dev/null | grep -q '^Version:'; then
    as_root apt-get update -qq
  fi
}

# The newest version of a source package that apt knows of.
source_version() {
  local best="" v
  for v in $(apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ { print $2 }'); do
    if [ -z "$best" ] || dpkg --compare-versions "$v" gt "$best"; then best=$v; fi
  done
  [ -n "$best" ] || fail "apt knows no source package $1 (run tools/web/build-libs.sh)"
  echo "$best"
}

declare -A VERSION
read_versions() {
  local entry name src
  for entry in "${WEB_LIBRARIES[@]}"; do
    read -r name src _ <<<"$entry"
    VERSION[$src]=$(source_version "$src")
  done
  VERSION[emscripten]=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null) ||
    fail "emscripten is not installed (run tools/web/build-libs.sh)"
}

cache_key() {
  local src
  {
    cat "$TOOLS/build-libs.sh" "$TOOLS/lib-recipes.sh" "$TOOLS/emsdk-env.sh" "$TOOLS/deb-src.awk"
    for src in $(printf '%s\n' "${!VERSION[@]}" | sort); do echo "$src=${VERSION[$src]}"; done
  } | sha256sum | cut -c1-16
}

dsc_name() { echo "${1}_${2#*:}.dsc"; }

# Downloads into $ROOT/downloads what is not there yet; removes the files of other versions.
fetch_sources() {
  local entry name src f keep=()
  mkdir -p "$ROOT/downloads"
  for entry in "${WEB_LIBRARIES[@]}"; do
    read -r name src _ <<<"$entry"
    (cd "$ROOT/downloads" && apt-get source -qq --download-only --only-source "$src=${VERSION[$src]}") \
      >>"$WORK/logs/fetch.log" 2>&1 || fail "cannot download $src ${VERSION[$src]}: see $(keep_log fetch)"
    keep+=("$(dsc_name "$src" "${VERSION[$src]}")")
    while read -r f; do keep+=("$f"); done < <(awk '/^Files:/ { on = 1; next } /^[^ ]/ { on = 0 }
      on { print $3 }' "$ROOT/downloads/$(dsc_name "$src" "${VERSION[$src]}")")
  done
  for f in "$ROOT/downloads"/*; do
    [[ " ${keep[*]} " == *" $(basename "$f") "* ]] || rm -f "$f"
  done
}

keep_log() {
  cp "$WORK/logs/$1.log" "$ROOT/failed-$1.log"
  echo "$ROOT/failed-$1.log"
}

# The running recipe and the library built alongside, each a process group of its own, so that a
# signal stops them at once (bash runs its traps only between commands, and a wait is one).
RECIPE=""
ALONGSIDE=""
stop_children() {
  local pid
  for pid in $RECIPE $ALONGSIDE; do kill -- "-$pid" 2>/dev/null || true; done
  for pid in $RECIPE $ALONGSIDE; do wait "$pid" 2>/dev/null || true; done
}

# Builds one library: NAME SOURCE VERSION JOBS, with WORK, STAGE and the emscripten environment set.
# The recipe runs in a bash of its own, so that it stops at its first failing command.
build_library() {
  local name=$1 src=$2 version=$3 jobs=$4 dir="$WORK/src/$1" start seconds
  dpkg-source -x "$ROOT/downloads/$(dsc_name "$src" "$version")" "$dir" >"$WORK/logs/$name.log" 2>&1 ||
    fail "cannot unpack $src: see $(keep_log "$name")"
  start=$(date +%s.%N)
  BUILD="$WORK/build/$name" JOBS=$jobs setsid bash -c \
    'set -euo pipefail; source "$1"; cd "$2"; "build_$3"' _ "$TOOLS/lib-recipes.sh" "$dir" "$name" \
    >>"$WORK/logs/$name.log" 2>&1 &
  RECIPE=$!
  if ! wait "$RECIPE"; then
    RECIPE=""
    tail -n 30 "$WORK/logs/$name.log" >&2
    fail "$name failed: see $(keep_log "$name")"
  fi
  RECIPE=""
  seconds=$(awk -v start="$start" -v end="$(date +%s.%N)" 'BEGIN { printf "%.1f", end - start }')
  printf '%-14s %-26s %6s s\n' "$name" "$version" "$seconds" | tee -a "$STAGE/pello-web-libs.txt"
  rm -rf "$dir" "$WORK/build/$name"
}

wait_alongside() {
  [ -n "$ALONGSIDE" ] || return 0
  if ! wait "$ALONGSIDE"; then
    ALONGSIDE=""
    exit 1  # it has said why
  fi
  ALONGSIDE=""
}

build_all() {
  local entry name src when jobs=$JOBS
  for entry in "${WEB_LIBRARIES[@]}"; do
    read -r name src when <<<"$entry"
    case "${when:-}" in
      alongside)
        setsid bash "$TOOLS/build-libs.sh" --build-one "$name" "$src" "${VERSION[$src]}" 1 &
        ALONGSIDE=$!
        jobs=$(( JOBS > 1 ? JOBS - 1 : 1 )) ;;
      after)
        wait_alongside
        jobs=$JOBS ;;
    esac
    [ "${when:-}" = alongside ] || build_library "$name" "$src" "${VERSION[$src]}" "$jobs"
  done
  wait_alongside
}

# Every file of the cache with its time and size, to tell which ones the libraries installed.
list_files() { (cd "$STAGE" && find . -type f -printf '%p\t%T@\t%s\n' | sort); }

# The installed .pc files, CMake files and config scripts name the folder they were installed to.
relocate() {
  local final=$1 files
  files=$(comm -13 "$WORK/files-before" <(list_files) | cut -f1)
  echo "$files" >"$WORK/files-installed"
  (cd "$STAGE" && echo "$files" | xargs -r grep -lIF "$STAGE" | xargs -r sed -i "s|$STAGE|$final|g")
  if (cd "$STAGE" && echo "$files" | xargs -r grep -lF "$STAGE"); then
    fail "the files above name the temporary folder $STAGE"
  fi
}

report_sizes() {
  (cd "$STAGE" && grep '\.a$' "$WORK/files-installed" | xargs du -k | sort -k2) |
    awk '{ n = split($2, p, "/"); printf "  %-22s %6d KiB\n", p[n], $1; total += $1 }
      END { printf "  %-22s %6d KiB\n", "all", total }' | tee -a "$STAGE/pello-web-libs.txt"
}

prune_stale() {
  local dir
  for dir in "$ROOT"/em-*; do
    [ "$dir" = "$1" ] || [ ! -d "$dir" ] && continue
    if [ -z "$(find "$dir/.used" -mmin "-$STALE_MINUTES" 2>/dev/null)" ]; then
      echo "build-libs: removing the unused $dir"
      rm -rf "$dir"
    fi
  done
  rm -f "$ROOT"/failed-*.log
}

on_signals() {
  trap "$1" EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM
}

main() {
  case "${1:-}" in
    --print-cache)
      read_versions
      local cache
      cache="$ROOT/em-$(cache_key)"
      [ -d "$cache" ] || fail "the web libraries are not built: run tools/web/build-libs.sh"
      touch "$cache/.used"
      echo "$cache"
      return ;;
    --build-one)
      shift
      on_signals stop_children
      build_library "$@"
      return ;;
    "") ;;
    *) fail "usage: build-libs.sh [--print-cache]" ;;
  esac

  local started=$SECONDS final
  install_packages
  enable_sources
  read_versions
  final="$ROOT/em-$(cache_key)"
  if [ -d "$final" ]; then
    touch "$final/.used"
    echo "build-libs: up to date: $final"
    return
  fi

  mkdir -p "$ROOT"
  exec 9>"$ROOT/.lock"
  flock 9
  if [ -d "$final" ]; then
    echo "build-libs: built meanwhile: $final"
    return
  fi
  rm -rf "$ROOT"/.work-*  # left by a build that was killed; we hold the lock
  WORK=$(mktemp -d "$ROOT/.work-XXXXXX")
  STAGE="$WORK/cache"
  on_signals 'stop_children; rm -rf "$WORK"'
  mkdir -p "$WORK/logs" "$WORK/src" "$WORK/build"

  local start=$SECONDS
  fetch_sources
  cp -a "$(env -u EM_CACHE -u EM_FROZEN_CACHE em-config CACHE)/." "$STAGE/"
  list_files >"$WORK/files-before"
  echo "sources and emscripten ${VERSION[emscripten]}'s cache: $(( SECONDS - start )) s"

  export WORK STAGE PELLO_WEB_BUILDING=1 EM_CACHE="$STAGE"
  # shellcheck source=emsdk-env.sh
  source "$TOOLS/emsdk-env.sh"
  # The libraries do not name the temporary folder they were built in (assertions name their files).
  EMCC_CFLAGS+=" -ffile-prefix-map=$WORK/src/="
  build_all

  relocate "$final"
  report_sizes
  touch "$STAGE/.used"
  mv "$STAGE" "$final"
  prune_stale "$final"
  echo "build-libs: built in $(( SECONDS - started )) s: $final"
}

main "$@"
