# The two commands: `make run` and `make test`. Both set up a fresh Debian 12
# machine first (missing packages, configure, incremental build).
BUILD_DIR ?= build

.PHONY: run test build deps figures

deps:
	@scripts/install-deps

$(BUILD_DIR)/build.ninja: | deps
	cmake -S . -B $(BUILD_DIR) -G Ninja

build: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR)

run: build
	@scripts/run-velt $(BUILD_DIR)/src/velt

test: build
	cd $(BUILD_DIR) && ctest --output-on-failure
	$(MAKE) --no-print-directory test-sanitized fuzz

# The whole suite once more, with every program built with AddressSanitizer
# and UndefinedBehaviorSanitizer, in a build folder of its own.
SANITIZE_DIR ?= build-asan
.PHONY: test-sanitized
$(SANITIZE_DIR)/build.ninja: | deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DVELT_SANITIZE=ON

test-sanitized: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && ctest --output-on-failure

# The bank reader and checker fed arbitrary bytes by libFuzzer for
# FUZZ_SECONDS, from the seeds in fuzz/corpus.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
.PHONY: fuzz
$(FUZZ_DIR)/build.ninja: | deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVELT_FUZZ=ON

fuzz: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) --target velt-fuzz-bank
	fuzz/run-bank-fuzzer $(FUZZ_DIR)/fuzz/velt-fuzz-bank $(FUZZ_SECONDS) $(FUZZ_DIR)/run

# Draws the figures and the window icons again into src/bank after a change
# to their generator in tools/figures.
figures: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) --target figures

# `make bench`: VELT's start next to a plain Qt window's and what each of a
# pupil's actions costs, in one table (README, Performance). A Release build
# in a folder of its own, measured on a virtual screen.
BENCH_DIR ?= build-bench
.PHONY: bench
$(BENCH_DIR)/build.ninja: | deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF

bench: deps $(BENCH_DIR)/build.ninja
	cmake --build $(BENCH_DIR) --target velt-bench
	xvfb-run -a -s "-screen 0 1024x768x24" $(BENCH_DIR)/bench/velt-bench
