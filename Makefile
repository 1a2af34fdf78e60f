# Thin wrappers over the CMake presets; see README.md.
JOBS ?= $(shell nproc)
ARGS ?=
N ?= 20
# Seconds each harness runs under `make fuzz`.
FUZZ_SECONDS ?= 60
# Seeds and gates the greedy bot plays under `make balance`.
SEEDS ?= 1-10
GATES ?= 1-20
# matplotlib comes from Debian, so the balance report runs on its Python.
PYTHON ?= /usr/bin/python3

.PHONY: deps test play bench crashtest fuzz fuzz-smoke balance balance-smoke server server-load package clean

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

balance: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target novagates
	$(PYTHON) scripts/balance.py --seeds $(SEEDS) --gates $(GATES) --bin build/release/bin --out build/balance

# Two seeds over two gates, and the report's own tests, for CI.
balance-smoke:
	$(PYTHON) -m unittest discover -s tests/balance
	$(MAKE) balance SEEDS=1-2 GATES=1-2

# The leaderboard server on the embedded database, its data in build/server-data.
server: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target novagates-server
	build/release/bin/novagates-server --data build/server-data $(ARGS)

# Load test of the leaderboard server on SQLite and PostgreSQL (loopback, bounded); not part of `make test`.
server-load: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target novagates-server novagates-server-load
	build/release/bin/novagates-server-load $(ARGS)

# The two Debian packages, into build/release/packages.
package: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)
	cd build/release && cpack

clean:
	rm -rf build
