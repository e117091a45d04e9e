# The two commands of a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=
CMAKE_GEN := -G Ninja

.PHONY: deps run test bench release testbuild clean format fuzz

deps:
	@scripts/install-deps

# The game and its two services only; `make bench` builds the rest. Library
# files compile four to a unit (eight in the test build).
release: deps
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release -DORV_UNITY=4
	cmake --build build/release -j $(JOBS) --target gralmok gralmok-rooms gralmok-backend

run: release
	build/release/bin/gralmok $(ARGS)

# Line tables only (-g1): sanitizer reports still name files and lines, and
# the suite compiles and links much faster than with full debug information.
# Library and test files compile eight to a unit, sharing the work on their
# headers and on the templates they all use (what each unit instantiates is
# compiled again in every unit, and most of a unit's code).
testbuild: deps
	cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
	  -DORV_UNITY=8
	cmake --build build/test -j $(JOBS)

test: testbuild
	cd build/test && ctest -j $(JOBS) --output-on-failure --timeout 600

bench: release
	cmake --build build/release -j $(JOBS)
	@set -e; for b in build/release/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

# The fuzz targets of fuzz/ on libFuzzer (clang), each run FUZZ_SECONDS from
# its seed corpus; what they find goes to build/fuzz/findings/<target>. A
# crash found belongs in fuzz/<target>/reproducers once fixed, so that
# `make test` replays it.
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON -DORV_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target fuzz_all
	@set -e; for f in build/fuzz/bin/fuzz_*; do \
	  name=$${f##*/fuzz_}; work=build/fuzz/corpus/$$name; found=build/fuzz/findings/$$name; \
	  mkdir -p $$work $$found; echo "== $$name ($(FUZZ_SECONDS) s)"; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 -artifact_prefix=$$found/ \
	    $$work fuzz/$$name/corpus fuzz/$$name/reproducers; \
	done

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
