#!/usr/bin/env bash
# Checks every tracked C++ file against the project's .clang-format and fails with the list of
# files that differ; `clang-format -i FILE...` formats them.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h' '*.hpp' '*.cc')
# One clang-format for all files: it names each place that differs as "file:line:col: error".
report=$(clang-format --dry-run -Werror "${sources[@]}" 2>&1) || true
mapfile -t unformatted < <(grep -oP '^.+?(?=:\d+:\d+: error:)' <<<"$report" | sort -u)

if ((${#unformatted[@]})); then
  echo "format: ${#unformatted[@]} file(s) differ from .clang-format; run clang-format -i on:" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  exit 1
fi
if [[ -n $report ]]; then
  echo "$report" >&2
  exit 1
fi
echo "format: all ${#sources[@]} C++ files as .clang-format lays them out"
