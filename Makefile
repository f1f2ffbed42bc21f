# Thin wrapper over CMake presets. `make run` and `make test` install what they need first.
PRESET ?= default
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 30

.PHONY: deps configure build test test-asan test-tsan run bench bench-leaderboard fuzz fuzz-smoke tidy clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	@ctest --preset $(PRESET)

# The suite again under AddressSanitizer and UBSan: tests and the game only, in build/asan.
test-asan:
	@$(MAKE) --no-print-directory test PRESET=asan

# The suite again under ThreadSanitizer (suppressions in tools/tsan.supp): tests and the game only, in
# build/tsan.
test-tsan:
	@$(MAKE) --no-print-directory test PRESET=tsan

run: build
	@bash tools/run.sh

bench: deps
	@cmake --preset release >/dev/null && cmake --build --preset release -j $(JOBS) --target pello_bench
	@build/release/pello_bench
	@bash bench/compare.sh

# The leaderboard service under load for a minute, killed half-way (bench/leaderboard/load.cpp): it takes
# every processor of the machine.
bench-leaderboard: build
	@build/default/server/leaderboard_load

fuzz:
	@bash tools/install-deps.sh fuzz
	@cmake --preset fuzz >/dev/null && cmake --build --preset fuzz -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each.
fuzz-smoke: fuzz
	@FUZZ_SECONDS=$(FUZZ_SECONDS) bash tools/fuzz-smoke.sh

# clang-tidy (the checks of .clang-tidy) over the project's own sources with the default preset's
# compile commands; any finding fails it.
tidy:
	@bash tools/install-deps.sh tidy
	@cmake --preset default >/dev/null
	@JOBS=$(JOBS) bash tools/tidy.sh

clean:
	rm -rf build

# The browser build's toolchain (tools/web/README.md): Debian's emscripten and the game's libraries,
# built from Debian's source packages into ~/.cache/pello-web; a second run does nothing.
.PHONY: web-deps web web-run test-web
web-deps:
	@JOBS=$(JOBS) bash tools/web/build-libs.sh

# The browser version into build/web (the libraries first, when they are not built yet).
web:
	@JOBS=$(JOBS) bash tools/web/build-game.sh

# Serves build/web with the sample content on one loopback origin and prints its address.
web-run:
	@bash tools/web/run.sh

# The browser version's tests in headless Chromium (screenshots in build/web-test).
test-web:
	@JOBS=$(JOBS) bash tools/web/test/run.sh
