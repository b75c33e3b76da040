# Two commands for a new machine: `make run` runs the game, `make test` runs the tests.
# `make test CXX=clang++` builds and tests with clang in a folder of its own; `make fuzz
# FUZZ_SECONDS=600` runs each fuzzer of fuzz/ for that long (default 60 s).
JOBS ?= $(shell nproc)
RUN_ARGS ?=
FUZZ_SECONDS ?= 60
# The test build of another compiler than the default one lives beside it.
TEST_DIR := build/test$(if $(filter g++ c++,$(notdir $(CXX))),,-$(notdir $(CXX)))

.PHONY: all deps build run test bench fuzz clean format

all: build

deps:
	@bash scripts/install-deps

build/release/build.ninja: | deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=OFF

build: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)

run: build
	./build/release/bin/game $(RUN_ARGS)

$(TEST_DIR)/build.ninja: | deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_CXX_COMPILER=$(CXX) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DGAME_SANITIZE=ON -DGAME_BUILD_TESTS=ON

test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --output-on-failure -j $(JOBS)

build/bench/build.ninja: | deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DGAME_BUILD_TESTS=OFF -DGAME_BUILD_BENCH=ON

bench: deps build/bench/build.ninja
	cmake --build build/bench -j $(JOBS)
	@echo "benchmarks built in build/bench/bin/"

fuzz: deps
	JOBS=$(JOBS) bash scripts/fuzz $(FUZZ_SECONDS)

format:
	git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	rm -rf build
