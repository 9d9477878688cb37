# make run    set up, build and start the program beside the map pictures
# make test   set up, build and run every test, also under the sanitizers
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

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	cmake -S . -B $(SANITIZE) -DCMAKE_BUILD_TYPE=Debug -DLOCATOR_WITH_QT=OFF -DLOCATOR_SANITIZE=ON
	cmake --build $(SANITIZE) -j $(JOBS)
	ctest --test-dir $(SANITIZE) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE)
