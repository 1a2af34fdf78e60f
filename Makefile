# Thin wrappers over the CMake presets; see README.md.
JOBS ?= $(shell nproc)
ARGS ?=
N ?= 20
# Seconds each harness runs under `make fuzz`.
FUZZ_SECONDS ?= 60

.PHONY: deps test play bench crashtest fuzz fuzz-smoke clean

deps:
	scripts/install-deps

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug --output-on-failure -j $(JOBS)

play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target novagates
	build/release/bin/novagates $(ARGS)

bench: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target novagates_bench
	build/release/bin/novagates_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true $(ARGS)

crashtest: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target novagates novagates-docs
	python3 tests/crash/crashtest.py --trials $(N) --bin build/release/bin

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS) --target fuzz_all
	fuzz/run $(FUZZ_SECONDS)

# Half a minute per harness, for CI.
fuzz-smoke:
	$(MAKE) fuzz FUZZ_SECONDS=30

clean:
	rm -rf build
