# The libraries of the browser build and how each is built, sourced by tools/web/build-libs.sh.
# Each recipe runs in its unpacked Debian source folder with the emscripten environment of
# tools/web/emsdk-env.sh (so every emcc call has -pthread), and installs into $PELLO_WEB_PREFIX in
# the sysroot of the emscripten cache, with its libraries in $PELLO_WEB_PREFIX/$PELLO_WEB_LIBDIR.
# $BUILD is an empty folder for the recipe and $JOBS the number of parallel compile jobs.

# Name, Debian source package and when, in build order: a library comes after those it uses. SDL2
# spends minutes in its configure checks, one compile at a time, so it is built "alongside" the
# others with one job; "after" waits for it.
WEB_LIBRARIES=(
  "SDL2 libsdl2 alongside"
  "zlib zlib"
  "libpng libpng1.6"
  "freetype freetype"
  "harfbuzz harfbuzz"
  "libjpeg libjpeg-turbo"
  "libwebp libwebp"
  "box2d box2d"
  "nlohmann_json nlohmann-json3"
  "SDL2_ttf libsdl2-ttf after"
  "SDL2_image libsdl2-image after"
)

# A CMake project, static, with -O2. The configure checks that run a program run it in node, without
# the thread flag that emcmake gives it (today's node refuses it), and with emscripten 3.1.6's loader
# reading the .wasm as a file, as it expects of node, not through node's fetch.
cmake_library() {
  emcmake cmake -S . -B "$BUILD" -G Ninja \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node);--no-experimental-fetch" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
    -DCMAKE_INSTALL_PREFIX="$PELLO_WEB_PREFIX" -DCMAKE_INSTALL_LIBDIR="$PELLO_WEB_LIBDIR" \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    "$@"
  cmake --build "$BUILD" -j "$JOBS"
  cmake --install "$BUILD"
}

build_zlib() {
  # Its CMake project wants the files the Debian tarball leaves out; its configure script works.
  CC=emcc AR=emar RANLIB=emranlib CFLAGS=-O2 CHOST=wasm32 \
    ./configure --static --prefix="$PELLO_WEB_PREFIX" --libdir="$PELLO_WEB_PREFIX/$PELLO_WEB_LIBDIR"
  make -j "$JOBS" libz.a
  make install
}

build_libpng() {
  cmake_library -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF -Dld-version-script=OFF
}

build_freetype() {
  # Without HarfBuzz here: SDL2_ttf shapes with it itself, and FreeType only uses it for autohinting
  # of complex scripts (a loop between the two libraries).
  cmake_library -DFT_REQUIRE_ZLIB=ON -DFT_REQUIRE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON
}

build_harfbuzz() {
  cmake_library -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF
}

build_libjpeg() {
  # Its own install-folder logic takes a relative library folder as relative to the source folder.
  # It also raises -O2 to -O3, as for every platform.
  cmake_library -DCMAKE_INSTALL_LIBDIR="$PELLO_WEB_PREFIX/$PELLO_WEB_LIBDIR" \
    -DENABLE_SHARED=OFF -DENABLE_STATIC=ON -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF
}

build_libwebp() {
  cmake_library -DWEBP_ENABLE_SIMD=OFF -DWEBP_BUILD_ANIM_UTILS=OFF -DWEBP_BUILD_CWEBP=OFF \
    -DWEBP_BUILD_DWEBP=OFF -DWEBP_BUILD_GIF2WEBP=OFF -DWEBP_BUILD_IMG2WEBP=OFF -DWEBP_BUILD_VWEBP=OFF \
    -DWEBP_BUILD_WEBPINFO=OFF -DWEBP_BUILD_WEBPMUX=OFF -DWEBP_BUILD_EXTRAS=OFF
}

build_SDL2() {
  # Atomics are off by default for emscripten, which is right only without threads.
  cmake_library -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_STATIC_PIC=OFF -DSDL_TEST=OFF \
    -DSDL_THREADS=ON -DSDL_PTHREADS=ON -DSDL_ATOMIC=ON
}

# SDL2's config names its static library SDL2::SDL2 as well; these two releases do not yet, so the
# game's SDL2_ttf::SDL2_ttf and SDL2_image::SDL2_image are added to their configs the same way.
alias_static_target() {
  cat >>"$PELLO_WEB_PREFIX/$PELLO_WEB_LIBDIR/cmake/$1/$1Config.cmake" <<CMAKE

# Added by the browser build: the name of the shared library, for the static one.
if(TARGET $1::$1-static AND NOT TARGET $1::$1)
  add_library($1::$1 ALIAS $1::$1-static)
endif()
CMAKE
}

build_SDL2_ttf() {
  cmake_library -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
  alias_static_target SDL2_ttf
}

build_SDL2_image() {
  # The same decoders as Debian's own build: libpng, libjpeg-turbo and libwebp, linked in.
  cmake_library -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=ON -DSDL2IMAGE_WEBP=ON -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF
  alias_static_target SDL2_image
}

build_box2d() {
  cmake_library -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}

build_nlohmann_json() {
  cmake_library -DJSON_BuildTests=OFF -DJSON_Install=ON
}
