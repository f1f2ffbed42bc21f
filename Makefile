# Thin wrapper over CMake presets. `make run` and `make test` install what they need first.
PRESET ?= default
JOBS ?= $(shell nproc)

.PHONY: deps configure build test run bench clean

deps:
	@bash tools/install-deps.sh

configure: deps
	@cmake --preset $(PRESET) >/dev/null

build: configure
	@cmake --build --preset $(PRESET) -j $(JOBS)

test: build
	@ctest --preset $(PRESET)

run: build
	@bash tools/run.sh

bench: deps
	@cmake --preset release >/dev/null && cmake --build --preset release -j $(JOBS) --target pello_bench
	@build/release/pello_bench
	@bash bench/compare.sh

clean:
	rm -rf build
