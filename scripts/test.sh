#!/usr/bin/env bash
# Sets up the machine, checks the format of every C++ file, builds Brontel twice (optimised, and
# with ASan+UBSan; a compiler warning fails either build), runs clang-tidy over src/ and every
# test of both builds, then replays the fuzzers' kept inputs and fuzzes each reader briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

# The ci- presets configure the developer's own build folders with warnings as errors.
build() {
  echo "== $1 build"
  cmake --preset "ci-$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}
run_tests() {
  echo "== $1 tests"
  ctest --preset "$1" -j "$jobs"
}

echo "== format"
bash scripts/check_format.sh

build release
echo "== clang-tidy"
bash scripts/tidy.sh build/release
run_tests release

build asan
run_tests asan

echo "== fuzzers"
bash scripts/fuzz.sh 12
