# The two set-up commands: `make run` and `make test`. Each installs what is missing first.
BUILD ?= build
BUILD_SANITIZE ?= build-sanitize
BUILD_FUZZ ?= build-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# A fixed seed makes a run repeatable; 0 lets each run explore new inputs.
FUZZ_SEED ?= 1
# Where `make install` puts Tintwall; the Debian package always uses /usr.
PREFIX ?= /usr/local
# Root rights are asked for (through sudo) only when the prefix, or the nearest folder above it
# that exists, is not writable by the caller.
AS_INSTALLER = $(shell p="$(PREFIX)"; while [ ! -e "$$p" ]; do p=$$(dirname "$$p"); done; \
                       [ -w "$$p" ] || echo sudo)
INSTALLED_FILES = $(BUILD)/installed_files.txt

# The program and its tools; `make run` builds nothing else.
PROGRAMS = tintwall tintwallctl zipmore_tool

.PHONY: deps deps-run build build-run run test test-sanitize test-desktops fuzz bench install uninstall deb clean

# What building and running need.
deps-run:
	@tools/install-deps.sh run

# That, and what the tests, benchmarks and fuzzers need.
deps:
	@tools/install-deps.sh test

build-run: deps-run
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWALL_TESTS=OFF
	cmake --build $(BUILD) -j $(JOBS) --target $(PROGRAMS)

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWALL_TESTS=ON
	cmake --build $(BUILD) -j $(JOBS)

run: build-run
	tools/run.sh $(BUILD)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize: deps
	cmake -S . -B $(BUILD_SANITIZE) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTINTWALL_SANITIZE=ON -DTINTWALL_BENCH=OFF
	cmake --build $(BUILD_SANITIZE) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --test-dir $(BUILD_SANITIZE) --output-on-failure -j $(JOBS)

# The program under the real desktop shells, each in a private session with two monitors; long, and
# not part of `make test`. SHELLS names some (sway xfce mate lxqt cinnamon plasma gnome; all by
# default); INSTALL_SHELLS=1 installs their Debian packages first.
SHELLS ?=
INSTALL_SHELLS ?= 0
test-desktops: build
	tests/desktops/run-shells.sh $(if $(filter 1,$(INSTALL_SHELLS)),--install) $(BUILD) $(SHELLS)

fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B $(BUILD_FUZZ) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINTWALL_FUZZ=ON
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzzers
	tools/run-fuzzers.sh $(BUILD_FUZZ) $(FUZZ_SECONDS) $(FUZZ_SEED) $(JOBS)

bench: build
	tools/run-benchmarks.sh $(BUILD)

# The install manifest is copied because every later `cmake --install` (the tests', CPack's)
# rewrites it.
install: build
	$(AS_INSTALLER) cmake --install $(BUILD) --prefix "$(PREFIX)"
	cp $(BUILD)/install_manifest.txt $(INSTALLED_FILES)

# Removes exactly the files the last `make install` wrote; folders stay, since others may
# share them.
uninstall:
	@test -f $(INSTALLED_FILES) || { echo "Nothing was installed from $(BUILD)."; exit 1; }
	tr '\n' '\0' < $(INSTALLED_FILES) | $(AS_INSTALLER) xargs -0 rm -f --
	rm $(INSTALLED_FILES)

# The Debian package tintwall_VERSION_ARCH.deb in the build folder; install it with
# `sudo apt install ./$(BUILD)/tintwall_*.deb`.
deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD) $(BUILD_SANITIZE) $(BUILD_FUZZ)
