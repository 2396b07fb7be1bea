#!/usr/bin/env bash
# What CI runs (.ci/run), in this order: installs what is missing (scripts/setup.sh), checks the
# format of every C++ file, builds Brontel optimised, runs clang-tidy over src/ and tests/, runs
# every test of that build, builds it again with ASan+UBSan and runs every test there, then
# builds the fuzzers, replays their kept inputs and fuzzes each reader briefly. A compiler
# warning fails either build. Compiles go through ccache and clang-tidy remembers the units it
# found clean, so a machine that ran this before redoes only what changed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)
started=$SECONDS
step() {
  echo "== $1 (at $((SECONDS - started)) s)"
}

# Each compile's result in ccache, told at the end.
export CCACHE_STATSLOG=$PWD/build/ccache-stats.log
mkdir -p build
rm -f "$CCACHE_STATSLOG"

# The ci- presets configure the developer's own build folders with warnings as errors.
build() {
  step "$1 build"
  cmake --preset "ci-$1" >/dev/null
  cmake --build --preset "$1" -j "$jobs"
}
run_tests() {
  step "$1 tests"
  ctest --preset "$1" -j "$jobs"
}

# Every test carries a label (tests/CMakeLists.txt), so that `ctest --preset fast` leaves out
# only what it means to.
check_labels() {
  local unlabelled
  unlabelled=$(ctest --preset release -N -LE '^(unit|window|e2e|fuzz-replay|slow)$' |
    grep -E '^ +Test +#' || true)
  if [[ -n $unlabelled ]]; then
    echo "tests without a label (unit, window, e2e, fuzz-replay or slow):" >&2
    echo "$unlabelled" >&2
    exit 1
  fi
}

step format
bash scripts/check_format.sh

build release
step clang-tidy
bash scripts/tidy.sh build/release
check_labels
run_tests release

build asan
run_tests asan

step fuzzers
bash scripts/fuzz.sh 12

step "done; ccache"
ccache --show-log-stats 2>/dev/null | head -5 || true
