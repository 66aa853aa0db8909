# The commands that people type. The build itself is CMake's, and its variants are in CMakePresets.json.
MAKEFLAGS += --no-print-directory
SHELL := bash
.SHELLFLAGS := -o pipefail -c
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 900

INSTALL := tools/install_packages.sh
BUILD_PACKAGES := g++ cmake debian-archive-keyring
TEST_PACKAGES := $(BUILD_PACKAGES) libgtest-dev libgmock-dev python3
CLANG_PACKAGES := clang libclang-rt-dev
SOURCES = $(shell git ls-files --cached --others --exclude-standard '*.h' '*.cpp')

# $(call build,PRESET,TARGETS,OPTIONS) and $(call check,PRESET,CTEST OPTIONS)
build = cmake --preset $(1) $(3) --log-level=WARNING >/dev/null && cmake --build build/$(1) -j $(JOBS) --target $(2)
check = ctest --test-dir build/$(1) -j $(JOBS) --output-on-failure --no-tests=error $(2)

STAND_IN := tools/with_stand_in.sh build/release/stand_in_server
IN_GODOT := tools/run_in_godot.sh build/addons/brisvane

.PHONY: addon demo test sanitize same-bits fuzz bench format check-format clean

addon:
	@$(call build,release,brisvane)

demo:
	@$(INSTALL) $(BUILD_PACKAGES)
	@$(call build,release,brisvane stand_in_server)
	@$(STAND_IN) --map=$(or $(MAP),1007) --delay=$(or $(DELAY),20) --loss=$(or $(LOSS),0) -- \
		$(IN_GODOT) example $(if $(DISPLAY)$(WAYLAND_DISPLAY),--audio-driver Dummy,--headless) --

test:
	@$(INSTALL) $(TEST_PACKAGES)
	@$(call build,release,all,-DBRISVANE_TESTS=ON)
	@$(call check,release)

sanitize:
	@$(INSTALL) $(TEST_PACKAGES) $(CLANG_PACKAGES)
	@$(call build,sanitizers,cpp_tests)
	@$(call check,sanitizers,-L cpp)
	@$(call build,threads,client_tests)
	build/threads/tests/client_tests --gtest_brief=1 --gtest_filter='Heartbeat.*:Upload.*:MapCache.*'

same-bits:
	@$(INSTALL) $(TEST_PACKAGES) $(CLANG_PACKAGES) g++-aarch64-linux-gnu qemu-user
	@for preset in gcc-plain gcc-fma clang-plain clang-fma aarch64; do \
		$(call build,$$preset,exact_tests) && $(call check,$$preset,-R exact) || exit; \
	done

fuzz:
	@$(INSTALL) $(BUILD_PACKAGES) $(CLANG_PACKAGES)
	@$(call build,fuzz,fuzz,-DFUZZ_SECONDS=$(FUZZ_SECONDS)) 2>&1 | grep --text -v "# Uses: "

bench:
	@$(INSTALL) $(BUILD_PACKAGES) libbenchmark-dev
	@$(call build,release,brisvane stand_in_server benchmarks,-DBRISVANE_BENCH=ON)
	@build/release/bench/benchmarks $(BENCH_OPTIONS)
	@$(STAND_IN) --map=1006 --soldiers=255 -- $(IN_GODOT) bench/engine --headless --script call_costs.gd --

format:
	@$(INSTALL) clang-format
	@clang-format -i $(SOURCES)

check-format:
	@$(INSTALL) clang-format
	@clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf build
