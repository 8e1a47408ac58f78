# SPDX-License-Identifier: MIT
# Corvane: the quick-start commands and the build around CMake.
BUILD_DIR ?= build
ASAN_DIR ?= $(BUILD_DIR)-asan
FUZZ_DIR ?= $(BUILD_DIR)-fuzz
COVERAGE_DIR ?= $(BUILD_DIR)-coverage
# Seconds for each fuzz target in `make fuzz`.
FUZZ_SECONDS ?= 36
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The backstop for a test that has no time limit of its own.
TEST_TIMEOUT ?= 300
# Where `make install` puts things: the GNU directory variables, each of
# which may be given (prefix or PREFIX, exec_prefix, bindir, datarootdir,
# datadir, mandir, docdir); DESTDIR, when given, is put in front.
PREFIX ?= /usr/local
prefix ?= $(PREFIX)
exec_prefix ?= $(prefix)
bindir ?= $(exec_prefix)/bin
datarootdir ?= $(prefix)/share
datadir ?= $(datarootdir)
mandir ?= $(datarootdir)/man
docdir ?= $(datarootdir)/doc/corvane
# The install script takes the folders as it runs (packaging/install_directories.cmake).
INSTALL_FOLDERS = -DCMAKE_INSTALL_PREFIX="$(prefix)" -DCORVANE_BINDIR="$(bindir)" -DCORVANE_MANDIR="$(mandir)" \
	-DCORVANE_DOCDIR="$(docdir)" -DCORVANE_DATADIR="$(datadir)"

.PHONY: all deps deps-build deps-package deps-test deps-fuzz configure configure-tests build-tests test unit-asan \
	configure-fuzz fuzz coverage demo bench \
	install uninstall package dos-package clean

# A build directory is configured once CMake has written its Makefile: a
# configure that stopped half-way leaves only CMakeCache.txt and runs again.
# `make` builds the programs alone; `make test` turns the tests on in the same
# build directory (and `make` keeps them on from then).
all: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps: deps-test

deps-build:
	@./tools/install-deps build

deps-package:
	@./tools/install-deps package

deps-test:
	@./tools/install-deps test

deps-fuzz:
	@./tools/install-deps fuzz

configure: deps-build
	@test -f $(BUILD_DIR)/Makefile || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

configure-tests: deps-test
	@test -f $(BUILD_DIR)/Makefile && grep -q '^BUILD_TESTING:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt || \
		cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON

build-tests: configure-tests
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build-tests unit-asan
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT)

# The unit tests and the fuzz corpus once more under AddressSanitizer and
# UndefinedBehaviorSanitizer.
unit-asan: deps-test
	@test -f $(ASAN_DIR)/Makefile || cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON
	@# Brings the build files up to date first, so that targets added since the last run are known.
	cmake --build $(ASAN_DIR) --target cmake_check_build_system
	cmake --build $(ASAN_DIR) -j $(JOBS) --target viewer_unit_tests converter_unit_tests platform_contract_tests fuzz_replays
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT) -L 'unit|replay'

# The fuzz targets against libFuzzer, built with clang (so without the DOS
# viewers, which only g++ builds), each run for FUZZ_SECONDS (tools/fuzz).
# The suite checks that the fuzz build configures (tests/suite).
configure-fuzz: deps-fuzz
	@test -f $(FUZZ_DIR)/Makefile || CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) \
		-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVANE_SANITIZE=ON -DCORVANE_FUZZ=ON

fuzz: configure-fuzz
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	@./tools/fuzz $(FUZZ_DIR) $(FUZZ_SECONDS)

# The product lines the kept fuzz corpora reach, counted by llvm-cov in a
# clang build of the fuzz replays with source-based coverage (tools/coverage).
coverage: deps-fuzz
	@./tools/coverage $(COVERAGE_DIR) $(JOBS)

demo: all
	@BUILD_DIR=$(BUILD_DIR) ./tools/demo

# The benchmarks share the end-to-end tests' pseudo-terminal screen.
bench: configure-tests
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@./tools/bench $(BUILD_DIR)

install: all
	DESTDIR="$(DESTDIR)" cmake $(INSTALL_FOLDERS) -P $(BUILD_DIR)/cmake_install.cmake

uninstall: all
	@DESTDIR="$(DESTDIR)" ./tools/uninstall $(BUILD_DIR) $(INSTALL_FOLDERS)

# The Debian package, $(BUILD_DIR)/corvane_VERSION_ARCH.deb.
package: deps-package all
	cmake --build $(BUILD_DIR) --target package

# The DOS package, $(BUILD_DIR)/CORVANE.ZIP: CVMAKE.EXE and its texts in the
# layout of a FreeDOS package.
dos-package: deps-package all
	cmake --build $(BUILD_DIR) --target dos_package

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(COVERAGE_DIR)
