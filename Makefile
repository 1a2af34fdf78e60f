# Thin wrappers over the CMake presets; see README.md.
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: deps test play bench clean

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

clean:
	rm -rf build
