# Two commands for a fresh Debian or Ubuntu machine:
#   make run    installs what is missing, builds and starts the game
#   make test   installs what is missing, builds and runs every test, then
#               builds and runs them again under AddressSanitizer and
#               UndefinedBehaviorSanitizer
# and for the curious:
#   make bench    measures start-up, New Game, clicks, idle cost and memory
#   make fuzz     runs the fuzz targets for a while
#   make package  builds the Debian package
#   make windows  builds the game for 64-bit Windows, Qt with it the first
#                 time: a zip of its folder and an installer
#   make format   formats the C++ sources (make test fails on one that is not)
#   make translations  brings translations/*.ts up to date with the sources,
#                 for translators (make test fails on a file that is not)
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
WINDOWS_BUILD ?= build-windows
JOBS ?= $(shell nproc)

.PHONY: all deps build run test test-plain test-sanitize test-fuzz bench fuzz package windows format translations clean

all: build

# Installs what the commands asked for need: `make run` only what building
# and running take, `make test` every package.
deps:
	@./scripts/install-deps.sh $(or $(MAKECMDGOALS),all)

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j$(JOBS)

run: build
	./$(BUILD)/zarimbo

test: test-plain test-sanitize test-fuzz

# With CI=true (or CI=1) a skipped test fails the run. The Windows game is
# played under Wine among the tests.
test-plain: build windows
	ZARIMBO_WINDOWS_BUILD=$(abspath $(WINDOWS_BUILD)) ./tests/run_ctest.sh $(BUILD) -j$(JOBS)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DZARIMBO_SANITIZE=ON
	cmake --build $(SANITIZE_BUILD) -j$(JOBS)
	./tests/run_ctest.sh $(SANITIZE_BUILD) -j$(JOBS)

# A short run of every fuzz target, built with clang's libFuzzer.
test-fuzz: deps
	./tests/fuzz/run.sh smoke

fuzz: deps
	./tests/fuzz/run.sh long

bench: deps
	./bench/run.sh

format: deps
	./scripts/format.sh

translations: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target update_translations

package: build
	cmake --build $(BUILD) --target package

# The card faces, the sound and the catalogues come from the native build.
windows: build
	./scripts/build-windows.sh $(BUILD) $(WINDOWS_BUILD)

clean:
	rm -rf build build-*
