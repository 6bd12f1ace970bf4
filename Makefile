# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands: `make run` and `make test`. Both set up a fresh Debian 12
# machine first (missing packages, configure, incremental build); `make run`
# installs and builds only what the program needs. `make check` runs what CI
# runs: the suite, and the slower checks that a change seldom needs by the
# minute.
# Each build folder is configured with its preset in CMakePresets.json, and
# `-B` keeps the folder that a variable here names. A build or test preset
# works only in its own folder (beside --preset, ctest 3.25 ignores
# --test-dir), so the folders are built and tested by name.
BUILD_DIR ?= build
# Tests at once in ctest; the tests that cannot share a machine say so
# themselves.
JOBS ?= $(shell nproc)
# A teacher's own test: `make run BANK=/path/to/folder NAME=ugli` (see the
# README). The name goes with the bank: giving a bank without NAME clears the
# name the build folder had, and the build then refuses a teacher's bank, so
# that a second test never takes the first one's name. NAME is not read from
# the environment, where it is sometimes the machine's name.
BANK ?=
NAME =

.PHONY: run test check build deps figures package screenshot tidy

# Each goal's share of scripts/install-deps and of the build. Make hands a
# goal's values on to the steps it depends on (deps, build).
DEPS = test
TARGETS =
run: DEPS = run
run: TARGETS = --target velt
package: DEPS = package
package: TARGETS = --target velt velt-player velt-editor velt-man velt-package-texts
figures: DEPS = figures
tidy: DEPS = tidy
screenshot: TARGETS = --target velt velt-grab velt-figure-shown velt_editor_shots
# The tests are built only for the goals that install what they need.
TESTING = $(if $(filter test,$(DEPS)),ON,OFF)

deps:
	@scripts/install-deps $(DEPS)

$(BUILD_DIR)/build.ninja: | deps
	cmake --preset normal -B $(BUILD_DIR) -DBUILD_TESTING=$(TESTING)

# A folder that `make run` made without the tests gets them when a goal needs
# them. The bank and its name reach scripts/choose-bank in the environment,
# whatever characters the folder's name holds.
build: export VELT_BANK = $(BANK)
build: export VELT_NAME = $(NAME)
build: deps $(BUILD_DIR)/build.ninja
	@if [ $(TESTING) = ON ] && ! grep -qx 'BUILD_TESTING:BOOL=ON' $(BUILD_DIR)/CMakeCache.txt; then \
		cmake --preset normal -B $(BUILD_DIR) -DBUILD_TESTING=ON; fi
	$(if $(BANK)$(NAME),scripts/choose-bank $(BUILD_DIR))
	cmake --build $(BUILD_DIR) $(TARGETS)

run: build
	@scripts/run-velt $(BUILD_DIR)/src/velt

# The suite without the tests labelled slow, which configure, build, package
# or install a project of their own or take more than some ten seconds
# (`ctest -N -L slow` lists them): the one to run after every change.
# `make test-all`, and `make check` with it, runs them too. The Orca test,
# the longest, spends most of its minute waiting for speech, so one test
# more than the machine has cores runs beside it.
CTEST = ctest --output-on-failure --progress --no-label-summary
test: build
	cd $(BUILD_DIR) && $(CTEST) -j $(shell echo $$(($(JOBS) + 1))) --label-exclude '^slow$$'

.PHONY: test-all
test-all: build
	cd $(BUILD_DIR) && $(CTEST) -j $(JOBS)

# The suite, clang-tidy, the sanitizer suite, the fuzz run and a teacher's
# bank, each quiet unless it fails, then a table of the parts and their times.
check: deps
	@scripts/check

# clang-tidy with the checks of .clang-tidy on every .cpp under src/, with the
# flags the normal build compiles it with; a warning in a file under src/
# fails it. Configuring is enough, nothing under src/ includes a file that the
# build generates, but a source added since must be in the compilation
# database: Ninja configures again when a CMakeLists changed.
tidy: deps $(BUILD_DIR)/build.ninja
	cmake --build $(BUILD_DIR) --target build.ninja
	scripts/tidy $(BUILD_DIR) $(JOBS)

# The suite of `make test` once more, with every program built with
# AddressSanitizer and UndefinedBehaviorSanitizer, in a build folder of its
# own. Unoptimised: the sanitizers miss nothing for it, and it compiles in
# half the time. The tests labelled slow build, package and install
# projects of their own or measure speed, which the sanitizers add nothing
# to; `make test-all` runs them.
SANITIZE_DIR ?= build-asan
.PHONY: test-sanitized
$(SANITIZE_DIR)/build.ninja: | deps
	cmake --preset sanitized -B $(SANITIZE_DIR)

test-sanitized: deps $(SANITIZE_DIR)/build.ninja
	cmake --build $(SANITIZE_DIR)
	cd $(SANITIZE_DIR) && $(CTEST) -j $(JOBS) --label-exclude '^slow$$'

# The program and every test that runs it, built with the small bank in
# tests/e2e/teacher_bank/ in a folder of its own.
TEACHER_DIR ?= build-teacher
.PHONY: test-teacher-bank
test-teacher-bank: deps
	scripts/test-teacher-bank $(TEACHER_DIR) $(JOBS)

# The bank reader and checker fed arbitrary bytes by libFuzzer for
# FUZZ_SECONDS, from the seeds in fuzz/corpus.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
.PHONY: fuzz
$(FUZZ_DIR)/build.ninja: | deps
	cmake --preset fuzz -B $(FUZZ_DIR)

fuzz: deps $(FUZZ_DIR)/build.ninja
	cmake --build $(FUZZ_DIR) --target velt-fuzz-bank
	fuzz/run-bank-fuzzer $(FUZZ_DIR)/fuzz/velt-fuzz-bank $(FUZZ_SECONDS) $(FUZZ_DIR)/run

# Draws the figures again into src/bank/shipped and the icons into data/icons
# after a change to their generator in tools/figures. Configuring again finds
# Qt SVG once installed.
figures: deps $(BUILD_DIR)/build.ninja
	cmake --preset normal -B $(BUILD_DIR)
	cmake --build $(BUILD_DIR) --target figures

# The .deb, built with CPack into the build folder; the README says how to
# install it.
package: build
	cd $(BUILD_DIR) && cpack -G DEB

# The README's screenshots of test mode, review mode, the editor and its
# preview, into docs/, from a real run on a virtual screen.
screenshot: build
	xvfb-run -a -s "-screen 0 1024x768x24" tests/e2e/screenshots.sh $(BUILD_DIR)/src/velt \
		$(BUILD_DIR)/tests/e2e/velt-grab $(BUILD_DIR)/tests/e2e/velt-figure-shown docs
	xvfb-run -a -s "-screen 0 1366x768x24" $(BUILD_DIR)/tests/editor_window/velt_editor_shots docs

# `make bench`: VELT's start next to a plain Qt window's and what each of a
# pupil's actions costs, in one table (README, Performance). A Release build
# in a folder of its own, measured on a virtual screen that, as a desktop's
# X server, runs on between programs: a server that resets when its last
# client leaves compiles its keymap again for the next program that asks for
# it, and VELT asks before its first frame, for its keys.
BENCH_DIR ?= build-bench
.PHONY: bench
$(BENCH_DIR)/build.ninja: | deps
	cmake --preset bench -B $(BENCH_DIR)

bench: deps $(BENCH_DIR)/build.ninja
	cmake --build $(BENCH_DIR) --target velt-bench
	xvfb-run -a -s "-screen 0 1024x768x24 -noreset" $(BENCH_DIR)/bench/velt-bench
