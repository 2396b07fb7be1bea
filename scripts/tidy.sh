#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/, in parallel, with
# the compile commands of a configured build, and fails on any finding.
#   scripts/tidy.sh [build folder, default build/release]    (TIDY_JOBS=N, default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
jobs=${TIDY_JOBS:-$(nproc)}
if [[ ! -f $build/compile_commands.json ]]; then
  echo "tidy: no $build/compile_commands.json; configure first (cmake --preset release)" >&2
  exit 2
fi

reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
# One report per unit, kept only when clang-tidy fails on it, so parallel runs do not interleave.
check_unit() {
  local unit=$1 report=$reports/${1//\//_}.txt
  if clang-tidy -p "$build" --quiet --warnings-as-errors='*' "$unit" >"$report" 2>&1; then
    rm -f "$report"
  fi
}
export -f check_unit
export build reports

start=$SECONDS
git ls-files -z 'src/*.cpp' | xargs -0 -n 1 -P "$jobs" bash -c 'check_unit "$1"' _
failed=("$reports"/*.txt)
if [[ -e ${failed[0]} ]]; then
  grep -hv -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$' "${failed[@]}" >&2
  echo "tidy: findings in ${#failed[@]} unit(s) of src/" >&2
  exit 1
fi
echo "tidy: src/ clean ($(git ls-files 'src/*.cpp' | wc -l) units, $((SECONDS - start)) s)"
