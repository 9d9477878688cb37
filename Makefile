# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make run    set up, build and start the program beside the map pictures
# make test   set up, build and run every test, also under the sanitizers, and lint
BUILD    ?= build
SANITIZE ?= build-sanitize
JOBS     ?= $(shell nproc)

.PHONY: setup build run test clean

setup:
	@tools/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

run: build
	cd maps && ../$(BUILD)/app/Locator

test: build fuzz-build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DLOCATOR_WITH_QT=OFF -DLOCATOR_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(FUZZ) --label-regex fuzz --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) tools/lint.sh $(BUILD) $(FUZZ)

clean:
	rm -rf $(BUILD) $(SANITIZE) $(FUZZ)

# make fuzz     fuzz the libFuzzer targets one after another, FUZZ_SECONDS each
#               on FUZZ_JOBS workers; FUZZ_TARGETS names some (bitmap_file ...);
#               make test only runs them over their seed corpora
# make install  install into PREFIX; DESTDIR stages the files
FUZZ         ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_JOBS    ?= $(JOBS)
FUZZ_TARGETS ?=
PREFIX       ?= /usr/local

.PHONY: fuzz-build fuzz install

fuzz-build: setup
	cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DLOCATOR_FUZZ=ON
	cmake --build $(FUZZ) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# make bench  set up, build optimised in a folder of its own, run the benchmarks
#             and the start-up measurement, print every ratio against its goal
BENCH ?= build-bench

.PHONY: bench

bench: setup
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DLOCATOR_BENCH=ON
	cmake --build $(BENCH) -j $(JOBS) --target benchmarks
	bench/run $(BENCH)
