# The environment of the browser build; source it (". tools/web/emsdk-env.sh") in the shell that
# builds, after tools/web/build-libs.sh has run. Then emcc, em++, emcmake and emconfigure work
# offline with Debian's emscripten, every object and program they make is threaded, and CMake
# (through emcmake) and pkg-config find the libraries in PELLO_WEB_PREFIX: usr/ in the sysroot of
# emscripten's cache (EM_CACHE), where emscripten's CMake toolchain lets CMake search. (Not the
# sysroot's own include/: as an -isystem folder it would come before libc++'s headers.)

pello_web_tools=$(cd "$(dirname "${BASH_SOURCE[0]:-$0}")" && pwd)

# build-libs.sh sets EM_CACHE itself while it builds; everyone else asks it where the cache is.
if [ -z "${PELLO_WEB_BUILDING:-}" ]; then
  if pello_web_cache=$(bash "$pello_web_tools/build-libs.sh" --print-cache); then
    export EM_CACHE="$pello_web_cache"
    unset pello_web_cache
  else
    unset pello_web_tools pello_web_cache
    return 1 2>/dev/null || exit 1
  fi
fi

# The system's cache is read-only and frozen; EM_CACHE is a writable copy, so emcc may add to it.
export EM_CACHE EM_FROZEN_CACHE=
export PELLO_WEB_PREFIX="$EM_CACHE/sysroot/usr"
export PELLO_WEB_LIBDIR=lib

# Debian's emscripten runs its JavaScript tools with the system's node, whose modules (acorn) live
# here; a node from elsewhere does not look there by itself.
case ":${NODE_PATH:-}:" in
  *:/usr/share/nodejs:*) ;;
  *) export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}" ;;
esac

# Added to every emcc call: the libraries and the game share one threaded memory; USE_SDL=0 keeps
# out emscripten's own SDL 1 (its headers would come before every -isystem, its JavaScript SDL would
# stand in for missing functions); include/ holds the <coroutine> that libc++ 13 lacks.
export EMCC_CFLAGS="-pthread -sUSE_SDL=0 -isystem '$pello_web_tools/include' -Wno-deprecated-experimental-coroutine"

export CMAKE_PREFIX_PATH="$PELLO_WEB_PREFIX"
# Only the web libraries: the host's .pc files describe libraries that cannot link into wasm.
export PKG_CONFIG_LIBDIR="$PELLO_WEB_PREFIX/$PELLO_WEB_LIBDIR/pkgconfig:$PELLO_WEB_PREFIX/share/pkgconfig"
export PKG_CONFIG_PATH="$PKG_CONFIG_LIBDIR"
# emcmake and emconfigure set PKG_CONFIG_PATH from this one.
export EM_PKG_CONFIG_PATH="$PKG_CONFIG_LIBDIR"
unset pello_web_tools
