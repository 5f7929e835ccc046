# Two commands for a fresh machine: `make run` and `make test`.
BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc)

.PHONY: run test build deps fuzz clean package screenshots

deps:
	@scripts/install-deps

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

# The sanitizer build has the windows too; configured again when this file changes, so that
# a folder configured before keeps no stale option.
$(ASAN_BUILD)/configured: Makefile | deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DK904_SANITIZE=ON -DK904_GUI=ON
	touch $@

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/k904

# Every test, the windows' included, once, in the sanitizer build: AddressSanitizer (leaks
# too) and UndefinedBehaviorSanitizer, all offscreen. The plain build is what `make run` and
# the packages use. The fuzz targets are among the tests, each run for 2 s on its seeds by a
# driver of ours (tests/fuzz).
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1 \
                UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
test: $(ASAN_BUILD)/configured
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# A Debian package (build/k904_<version>-<revision>_<arch>.deb) of what `cmake --install`
# installs, checked as a distribution checks it: any lintian error or warning fails.
package: build
	rm -f $(BUILD)/k904_*.deb
	cd $(BUILD) && cpack -G DEB
	lintian --fail-on error,warning $(BUILD)/k904_*.deb

# The pictures for software centres, from the program under a private X display.
screenshots: build
	scripts/screenshots $(BUILD) screenshots

# Runs every fuzz target for FUZZ_SECONDS each (clang, libFuzzer), with the libraries
# instrumented too: the data file loader (through normalisation, what `info` shows and a
# save and reopen), the channel codec, the channel list import, the INI reader, the
# language file loader and the read and write exchanges against random radio replies.
# Each starts from its seeds in tests/fuzz/corpus/<target>; what it finds beyond them
# collects in $(FUZZ_BUILD)/corpus/<target>, and a crash lands in $(FUZZ_BUILD).
FUZZ_BUILD   ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_SEEDS   = tests/fuzz/corpus
FUZZERS      = fuzz_datafile:600 fuzz_channel:64 fuzz_channelcsv:4096 fuzz_inifile:4096 \
               fuzz_languagefile:4096 fuzz_exchange:2048
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DK904_GUI=OFF -DK904_SANITIZE=ON -DK904_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(foreach f,$(FUZZERS),$(firstword $(subst :, ,$(f))))
	$(foreach f,$(FUZZERS),mkdir -p $(FUZZ_BUILD)/corpus/$(firstword $(subst :, ,$(f))) && \
	  $(FUZZ_BUILD)/bin/$(firstword $(subst :, ,$(f))) -max_total_time=$(FUZZ_SECONDS) \
	  -max_len=$(lastword $(subst :, ,$(f))) -artifact_prefix=$(FUZZ_BUILD)/ \
	  $(FUZZ_BUILD)/corpus/$(firstword $(subst :, ,$(f))) $(FUZZ_SEEDS)/$(firstword $(subst :, ,$(f))) &&) true

# Windows, cross-built here with MinGW-w64: the programs against a Qt 6.4.2 cross-built once
# per machine into ~/.cache/k904 (scripts/build-windows-qt; hours on a busy 2-core machine,
# seconds afterwards), then a portable zip and the installer K-904-Setup-<version>.exe in
# $(WIN_BUILD)/. `make test-windows` runs the Windows build's tests under Wine on a private
# X display, and a read and a write through a COM port Wine maps to the virtual radio.
WIN_BUILD ?= build-windows
.PHONY: windows windows-qt test-windows

windows-qt:
	@scripts/install-deps --windows
	scripts/build-windows-qt

# The cross-built Qt has no SVG plug-ins: the Linux build's k904-iconpng draws the Windows
# program's icons as PNGs.
HOST_ICONPNG = $(CURDIR)/$(BUILD)/tools/k904-iconpng
.PHONY: host-iconpng
host-iconpng: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target k904-iconpng

$(WIN_BUILD)/build.ninja: | windows-qt host-iconpng
	"$$(scripts/build-windows-qt --prefix)/bin/qt-cmake" -S . -B $(WIN_BUILD) -G Ninja \
	  -DCMAKE_BUILD_TYPE=Release -DCMAKE_CROSSCOMPILING_EMULATOR=$(CURDIR)/scripts/wine-run \
	  -DK904_HOST_ICONPNG=$(HOST_ICONPNG)

windows: windows-qt host-iconpng $(WIN_BUILD)/build.ninja
	cmake --build $(WIN_BUILD) -j $(JOBS)
	scripts/package-windows $(WIN_BUILD)

# the virtual radio runs on Linux, on the Windows program's COM port's other end
test-windows: windows $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target k904-radio-sim k904-cli
	scripts/test-windows $(WIN_BUILD) $(BUILD)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
