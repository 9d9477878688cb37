# SPDX-FileCopyrightText: 2026 The Locator developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make run    set up, build and start the program beside the map pictures
# make test   set up, build and run every test, also under the sanitizers, and lint;
#             build the package with its tests as a build daemon does, in a new
#             chroot of this release holding only its Build-Depends, and test it
#             installed; the same for the other Debian release, whose own clang
#             lints the tree there; then the tests of runtime, core and cli for
#             each EMULATED architecture (see the README for what each costs)
# HOST_ARCH   the Debian architecture that make deb and make test build for:
#             this machine's, or another one's in a chroot of this machine's
#             release through qemu-user, natively there as that architecture's
#             build daemon builds; the chroot is kept in build-chroot-HOST_ARCH
BUILD_ARCH := $(shell dpkg --print-architecture)
HOST_ARCH  ?= $(BUILD_ARCH)
EMULATED   ?= arm64
BUILD    ?= build
SANITIZE ?= build-sanitize
RUN      ?= build-run
JOBS     ?= $(shell nproc)

.PHONY: setup build run-build run test test-cli lint clean

# What setup installs: what building and running need; that and what
# building the Debian package needs; all that and the tools of the tests,
# benchmarks, fuzzing and packaging; or what drawing the maps needs.
SETUP ?= run
test bench fuzz fuzz-build lint: SETUP = test
test-cli: SETUP = cli
deb: SETUP = deb
maps: SETUP = maps

setup:
	@tools/setup.sh $(SETUP)

# The program alone, as a distribution builds it: no tests, warnings stay warnings.
run-build: setup
	cmake -S . -B $(RUN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
	cmake --build $(RUN) -j $(JOBS)

run: run-build
	cd maps && ../$(RUN)/app/Locator

# Everything with its tests, every warning an error.
CONFIGURE_BUILD = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOCATOR_WERROR=ON
CONFIGURE_FUZZ  = cmake -S . -B $(FUZZ) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
                  -DLOCATOR_FUZZ=ON -DLOCATOR_WERROR=ON

build: setup
	$(CONFIGURE_BUILD)
	cmake --build $(BUILD) -j $(JOBS)

# make lint  the layer check, clang-format and clang-tidy of this release on
#            the configured builds, which it need not build
lint: setup
	$(CONFIGURE_BUILD)
	$(CONFIGURE_FUZZ)
	JOBS=$(JOBS) tools/lint.sh $(BUILD) $(FUZZ)

# The package as a build daemon builds it, into DEB; where this machine
# cannot (not root, or no archive), or BUILD_DAEMON is empty, make deb builds
# it here, without its tests.
BUILD_DAEMON ?= yes

ifeq ($(HOST_ARCH),$(BUILD_ARCH))
test: build fuzz-build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DLOCATOR_WITH_QT=OFF -DLOCATOR_SANITIZE=ON -DLOCATOR_WERROR=ON
	cmake --build $(SANITIZE) -j $(JOBS)
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)
	ctest --test-dir $(FUZZ) --label-regex fuzz --output-on-failure -j $(JOBS)
	JOBS=$(JOBS) tools/lint.sh $(BUILD) $(FUZZ)
	$(if $(BUILD_DAEMON),tools/build_daemon.sh this $(DEB) $(JOBS) || { [ $$? -eq 77 ] && $(MAKE) --no-print-directory deb; },$(MAKE) --no-print-directory deb)
	tests/packaging/deb_test.sh $(DEB)/locator_*.deb $(DEB)/locator-cli_*.deb $(DEB)/locator-cli-map_*.deb $(DEB)/python3-locator_*.deb $(BUILD)/tests/e2e/close_window
	tests/chroot/release_test.sh "$(RELEASE_CHROOT)" $(JOBS)
	tools/emulated_tests.sh $(JOBS) $(filter-out $(BUILD_ARCH),$(EMULATED))
else
test: SETUP = emulation
test: setup
	tools/make_in_chroot.sh $(HOST_ARCH) build-chroot-$(HOST_ARCH) test JOBS=$(JOBS) EMULATED= RELEASE_CHROOT=
endif

# make test-cli  set up, build and run the tests of runtime, core and cli
#                alone, without Qt, as make test does on each EMULATED
#                architecture
CLI_BUILD ?= build-cli

test-cli: setup
	cmake -S . -B $(CLI_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOCATOR_WITH_QT=OFF -DLOCATOR_WERROR=ON
	cmake --build $(CLI_BUILD) -j $(JOBS)
	ctest --test-dir $(CLI_BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE) $(FUZZ) $(RUN) $(CLI_BUILD) $(BENCH)
	rm -rf --one-file-system $(DEB) build-deb-* build-bookworm build-trixie build-chroot-*

# The release whose package make test also builds as a build daemon, in
# build-deb-RELEASE/, and whose test chroot, build-RELEASE/, lints the tree and
# tests that package: "other" is trixie on bookworm and bookworm on trixie;
# empty leaves it out.
RELEASE_CHROOT ?= other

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
	$(CONFIGURE_FUZZ)
	cmake --build $(FUZZ) -j $(JOBS) --target fuzzers

fuzz: fuzz-build
	fuzz/run.sh $(FUZZ) $(FUZZ_SECONDS) $(FUZZ_JOBS) $(FUZZ_TARGETS)

install: run-build
	cmake --install $(RUN) --prefix $(PREFIX)

# make deb  the Debian package, built from a copy of the tree in DEB, where
#           the .deb lands; its own test run is left to make test
.PHONY: deb

ifeq ($(HOST_ARCH),$(BUILD_ARCH))
DEB ?= build-deb

deb: setup
	packaging/build_deb.sh $(DEB) $(JOBS)
else
DEB ?= build-deb-$(HOST_ARCH)

deb: SETUP = emulation
deb: setup
	tools/make_in_chroot.sh $(HOST_ARCH) build-chroot-$(HOST_ARCH) deb JOBS=$(JOBS)
	rm -rf $(DEB) && mkdir -p $(DEB)
	cp build-chroot-$(HOST_ARCH)/root/src/build-deb/*.deb build-chroot-$(HOST_ARCH)/root/src/build-deb/build.log $(DEB)/
	ls $(DEB)/*.deb
endif

# make bench  set up, build optimised in a folder of its own, run the benchmarks
#             and the start-up measurement, print every ratio against its goal
BENCH ?= build-bench

.PHONY: bench

bench: setup
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DLOCATOR_BENCH=ON
	cmake --build $(BENCH) -j $(JOBS) --target benchmarks
	bench/run $(BENCH)

# make agreement  the x87 and the software type compared on AGREEMENT_CASES
#                 generated cases per entry point, on every core
AGREEMENT_CASES ?= 100000000

.PHONY: agreement

agreement: build
	$(BUILD)/tests/twin/twin_agreement $(AGREEMENT_CASES)

# make maps  render the map pictures and derive the ground of locator-cli map
#            again from the GSHHG data (installs gmt,
#            gmt-gshhg-low); the same data always gives the same bytes
.PHONY: maps map-picture

maps: setup
	python3 tools/mapart/render_maps.py .
	python3 tools/mapart/ground.py .

# make map-picture  the README's map of JO62QM with a log of the shared corpus,
#                   drawn by the built locator-cli map
map-picture: build
	tools/map_picture.sh $(BUILD)
