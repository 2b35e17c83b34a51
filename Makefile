# One-word entry points over CMake: `make run` starts the demo, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all configure build run test sanitize bench clean install examples screenshots

all: build

configure:
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/vrkdemo

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test BUILD=build-asan CMAKE_FLAGS="$(CMAKE_FLAGS) -DVRK_SANITIZE=ON -DVRK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf build build-asan

# `make install PREFIX=/opt/vrk`: headers, libraries, the CMake package, vrk.pc and the programs.
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The examples as a user builds them: against the package installed into a staging prefix.
STAGE = $(abspath $(BUILD))/stage
EXAMPLES = menuform pulldir fruit
examples: build
	cmake --install $(BUILD) --prefix $(STAGE)
	@set -e; for e in $(EXAMPLES); do \
	  cmake -S examples/$$e -B $(BUILD)/examples/$$e -DCMAKE_PREFIX_PATH=$(STAGE) \
	    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON; \
	  cmake --build $(BUILD)/examples/$$e -j $(JOBS); \
	done

# The README's screenshots, made by vrkplay.
screenshots: build
	tools/vrkplay/screenshots.sh $(BUILD)/bin/vrkplay docs/screenshots
