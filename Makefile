# One-word entry points over CMake: `make run` starts the demo, `make test` runs every test.
BUILD ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
TIDY_BUILD ?= build-tidy
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

# Every variable reaches the shell as one quoted word, whatever characters it holds (a space,
# a quote, ;, glob and brace characters); CMAKE_FLAGS is a list of cmake options separated by
# spaces, each one word as it is, so a CMake list such as -DX=a;b stays one option.
# given takes a variable's value as it was given, so that a $ in a path stays a $.
quote = '$(subst ','\'',$(1))'
given = $(call quote,$(value $(1)))
flags = $(foreach flag,$(1),$(call quote,$(flag)))

.PHONY: all configure build run test sanitize tidy bench clean install uninstall examples screenshots fuzz

all: build

# Every time: cheap when nothing changed, and so CMAKE_FLAGS always take effect and a configure
# that failed runs again once its cause is mended.
CONFIGURE = cmake -S . -B $(call given,BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  $(call flags,$(CMAKE_FLAGS))
configure:
	$(CONFIGURE)

build: configure
	cmake --build $(call given,BUILD) -j $(call quote,$(JOBS))

# The two commands first see to the Debian packages they need, or name them and stop.
# make run builds the demo alone: its units, the platform and vrkdemo.
run:
	tools/setup-packages.sh run
	$(CONFIGURE)
	cmake --build $(call given,BUILD) -j $(call quote,$(JOBS)) --target vrkdemo
	$(call given,BUILD)/bin/vrkdemo

test:
	tools/setup-packages.sh test
	$(CONFIGURE)
	cmake --build $(call given,BUILD) -j $(call quote,$(JOBS))
	ctest --test-dir $(call given,BUILD) --output-on-failure -j $(call quote,$(JOBS))

# The whole test suite under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	$(MAKE) test BUILD=$(call given,ASAN_BUILD) \
	  CMAKE_FLAGS=$(call quote,$(CMAKE_FLAGS) -DVRK_SANITIZE=ON -DVRK_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)

# The toolkit's libraries compiled with clang-tidy's checks (.clang-tidy), each finding an error.
tidy:
	cmake -S . -B $(call given,TIDY_BUILD) -DCMAKE_BUILD_TYPE=Debug -DVRK_CLANG_TIDY=ON \
	  -DVRK_BUILD_TOOLS=OFF -DVRK_BUILD_TESTS=OFF -DVRK_BUILD_BENCH=OFF -DVRK_BUILD_EXAMPLES=OFF \
	  $(call flags,$(CMAKE_FLAGS))
	cmake --build $(call given,TIDY_BUILD) -j $(call quote,$(JOBS))

bench: build
	@for b in $(call given,BUILD)/bin/bench_*; do echo "== $$b"; "$$b"; done

clean:
	rm -rf $(call given,BUILD) $(call given,ASAN_BUILD) $(call given,FUZZ_BUILD) \
	  $(call given,TIDY_BUILD)

# `make install PREFIX=/opt/vrk`: headers, libraries, the CMake package, vrk.pc and the programs,
# listed in share/vrk/install_manifest.txt there; `make uninstall PREFIX=/opt/vrk` removes them.
# DESTDIR stages both: make install DESTDIR=/stage PREFIX=/usr puts the files under /stage/usr,
# and make uninstall with the same two removes them there. The prefix is checked first, so that
# one that cannot be written stops the install before anything is built or written.
PREFIX ?= /usr/local
DESTDIR ?=
install:
	tools/check-install-prefix.sh $(call given,DESTDIR) $(call given,PREFIX)
	$(CONFIGURE)
	cmake --build $(call given,BUILD) -j $(call quote,$(JOBS)) --target vrk_installed
	DESTDIR=$(call given,DESTDIR) cmake --install $(call given,BUILD) --prefix $(call given,PREFIX)

uninstall:
	DESTDIR=$(call given,DESTDIR) cmake -DPREFIX=$(call given,PREFIX) -P cmake/Uninstall.cmake

# The examples as a user builds them: against the package installed into a staging prefix,
# build/stage, each built in build/stage-examples.
EXAMPLES = menuform pulldir fruit showfile
examples: configure
	cmake --build $(call given,BUILD) -j $(call quote,$(JOBS)) --target vrk_installed
	@set -e; build=$(call given,BUILD); case $$build in /*) ;; *) build=$$PWD/$$build ;; esac; \
	cmake --install "$$build" --prefix "$$build/stage"; \
	for e in $(EXAMPLES); do \
	  cmake -S examples/$$e -B "$$build/stage-examples/$$e" -DCMAKE_PREFIX_PATH="$$build/stage" \
	    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON; \
	  cmake --build "$$build/stage-examples/$$e" -j $(call quote,$(JOBS)); \
	done

# The README's screenshots, made by vrkplay.
screenshots: build
	tools/vrkplay/screenshots.sh $(call given,BUILD)/bin/vrkplay docs/screenshots

# Each libFuzzer target for FUZZ_SECONDS, new finds kept in a scratch corpus beside the seeds.
FUZZ_SECONDS ?= 20
# CI passes a fixed -seed, so that its short run repeats one known sequence of inputs. A list
# of options, as CMAKE_FLAGS is.
FUZZ_FLAGS ?=
fuzz:
	cmake -S . -B $(call given,FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVRK_FUZZ=ON -DVRK_BUILD_BENCH=OFF $(call flags,$(CMAKE_FLAGS))
	cmake --build $(call given,FUZZ_BUILD) --target fuzz_targets -j $(call quote,$(JOBS))
	@status=0; build=$(call given,FUZZ_BUILD); case $$build in /*) ;; *) build=$$PWD/$$build ;; esac; \
	for t in "$$build"/bin/fuzz_*; do \
	  [ -f "$$t" ] && [ -x "$$t" ] || continue; \
	  name=$${t##*/fuzz_}; mkdir -p "$$build/fuzz-corpus/$$name"; \
	  echo "== fuzz_$$name for "$(call quote,$(FUZZ_SECONDS))" s"; \
	  "$$t" -max_total_time=$(call quote,$(FUZZ_SECONDS)) $(call flags,$(FUZZ_FLAGS)) -print_final_stats=1 \
	    -artifact_prefix="$$build/" "$$build/fuzz-corpus/$$name" "$$PWD/tests/fuzz/corpus/$$name" || status=1; \
	done; exit $$status
