#!/usr/bin/env bash
# Sets up the machine, checks the format of every C++ file and runs clang-tidy over src/, builds
# Brontel twice (optimised, and with ASan+UBSan) and runs every test of both builds, then replays
# the fuzzers' kept inputs and fuzzes each reader briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
jobs=$(nproc)

echo "== format"
bash scripts/check_format.sh

echo "== clang-tidy"
cmake --preset release >/dev/null
bash scripts/tidy.sh build/release

for preset in release asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done

echo "== fuzzers"
bash scripts/fuzz.sh 12
