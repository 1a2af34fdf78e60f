# Thin wrappers over the CMake presets; see README.md.
JOBS ?= $(shell nproc)
ARGS ?=
N ?= 20

.PHONY: deps test play bench crashtest clean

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

clean:
	rm -rf build
