# One-word entry points over CMake: `make run` starts the demo, `make test` runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all configure build run test sanitize bench clean install uninstall examples screenshots fuzz

all: build

# Every time: cheap when nothing changed, and so CMAKE_FLAGS always take effect and a configure
# that failed runs again once its cause is mended.
CONFIGURE = cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS)
configure:
	$(CONFIGURE)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The two commands first see to the Debian packages they need, or name them and stop.
# make run builds the demo alone: its units, the platform and vrkdemo.
run:
	tools/setup-packages.sh run
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS) --target vrkdemo
	$(BUILD)/bin/vrkdemo

test:
	tools/setup-packages.sh test
	$(CONFIGURE)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test BUILD=$(ASAN_BUILD) CMAKE_FLAGS="$(CMAKE_FLAGS) -DVRK_SANITIZE=ON -DVRK_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# `make install PREFIX=/opt/vrk`: headers, libraries, the CMake package, vrk.pc and the programs,
# listed in share/vrk/install_manifest.txt there; `make uninstall PREFIX=/opt/vrk` removes them.
PREFIX ?= /usr/local
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target vrk_installed
	cmake --install $(BUILD) --prefix $(PREFIX)

uninstall:
	cmake -DPREFIX=$(PREFIX) -P cmake/Uninstall.cmake

# The examples as a user builds them: against the package installed into a staging prefix.
STAGE = $(abspath $(BUILD))/stage
EXAMPLES = menuform pulldir fruit showfile
examples: configure
	cmake --build $(BUILD) -j $(JOBS) --target vrk_installed
	cmake --install $(BUILD) --prefix $(STAGE)
	@set -e; for e in $(EXAMPLES); do \
	  cmake -S examples/$$e -B $(BUILD)/stage-examples/$$e -DCMAKE_PREFIX_PATH=$(STAGE) \
	    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON; \
	  cmake --build $(BUILD)/stage-examples/$$e -j $(JOBS); \
	done

# The README's screenshots, made by vrkplay.
screenshots: build
	tools/vrkplay/screenshots.sh $(BUILD)/bin/vrkplay docs/screenshots

# Each libFuzzer target for FUZZ_SECONDS, new finds kept in a scratch corpus beside the seeds.
FUZZ_SECONDS ?= 20
# CI passes a fixed -seed, so that its short run repeats one known sequence of inputs.
FUZZ_FLAGS ?=
fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DVRK_FUZZ=ON -DVRK_BUILD_BENCH=OFF $(CMAKE_FLAGS)
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j $(JOBS)
	@status=0; for t in $(FUZZ_BUILD)/bin/fuzz_*; do \
	  [ -f "$$t" ] && [ -x "$$t" ] || continue; \
	  name=$${t##*/fuzz_}; mkdir -p $(FUZZ_BUILD)/fuzz-corpus/$$name; \
	  echo "== fuzz_$$name for $(FUZZ_SECONDS) s"; \
	  $$t -max_total_time=$(FUZZ_SECONDS) $(FUZZ_FLAGS) -print_final_stats=1 -artifact_prefix=$(CURDIR)/$(FUZZ_BUILD)/ \
	    $(CURDIR)/$(FUZZ_BUILD)/fuzz-corpus/$$name $(CURDIR)/tests/fuzz/corpus/$$name || status=1; \
	done; exit $$status
