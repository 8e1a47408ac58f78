# Corvane: the two quick-start commands and the build around CMake.
BUILD_DIR ?= build
ASAN_DIR ?= $(BUILD_DIR)-asan
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# The backstop for a test that has no time limit of its own.
TEST_TIMEOUT ?= 300

.PHONY: all deps configure test unit-asan demo bench clean

all: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

deps:
	@./tools/install-deps

configure:
	@test -f $(BUILD_DIR)/CMakeCache.txt || cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release

test: deps all unit-asan
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT)

# The unit tests once more under AddressSanitizer and UndefinedBehaviorSanitizer.
unit-asan:
	@test -f $(ASAN_DIR)/CMakeCache.txt || cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=Debug -DCORVANE_SANITIZE=ON
	cmake --build $(ASAN_DIR) -j $(JOBS) --target viewer_unit_tests converter_unit_tests
	cd $(ASAN_DIR) && ctest --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT) -L unit

demo: deps all
	@./tools/demo

bench: deps all
	cmake --build $(BUILD_DIR) -j $(JOBS) --target benchmarks
	@./tools/bench $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR) $(ASAN_DIR)
