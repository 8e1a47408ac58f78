# Corvane: the quick-start commands and the build around CMake.
BUILD_DIR ?= build
ASAN_DIR ?= $(BUILD_DIR)-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The backstop for a test that has no time limit of its own.
TEST_TIMEOUT ?= 300
# Where `make install` puts things; DESTDIR, when given, is put in front.
PREFIX ?= /usr/local

.PHONY: all deps deps-build deps-package deps-test configure configure-tests build-tests test unit-asan demo bench \
	install uninstall package clean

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

configure: deps-build
	@test -f $(BUILD_DIR)/Makefile || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

configure-tests: deps-test
	@test -f $(BUILD_DIR)/Makefile && grep -q '^BUILD_TESTING:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt || \
		cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON

build-tests: configure-tests
	cmake --build $(BUILD_DIR) -j $(JOBS)

test: build-tests unit-asan
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT)

# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
unit-asan: deps-test
	@test -f $(ASAN_DIR)/Makefile || cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS) --target viewer_unit_tests converter_unit_tests
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT) -L unit

demo: all
	@BUILD_DIR=$(BUILD_DIR) ./tools/demo

# The benchmarks share the end-to-end tests' pseudo-terminal screen.
bench: configure-tests
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@./tools/bench $(BUILD_DIR)

# cvmake goes in as it is: it carries its viewers at its end, which strip
# would cut off.
install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD_DIR) --prefix "$(PREFIX)"

uninstall: all
	@DESTDIR="$(DESTDIR)" ./tools/uninstall $(BUILD_DIR) "$(PREFIX)"

# The Debian package, $(BUILD_DIR)/corvane_VERSION_ARCH.deb.
package: deps-package all
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
