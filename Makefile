# The two commands of a fresh machine: `make run` and `make test`.
JOBS ?= $(shell nproc)
ARGS ?=
CMAKE_GEN := -G Ninja

.PHONY: deps run test bench release testbuild clean format

deps:
	@scripts/install-deps

release: deps
	cmake -S . -B build/release $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS)

run: release
	build/release/bin/gralmok $(ARGS)

testbuild: deps
	cmake -S . -B build/test $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DORV_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

test: testbuild
	cd build/test && ctest -j $(JOBS) --output-on-failure --timeout 600

bench: release
	@set -e; for b in build/release/bin/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2; done

format:
	git ls-files '*.cpp' '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
