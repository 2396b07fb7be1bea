#!/usr/bin/env bash
# Builds the fuzzers (clang, ASan + UBSan), writes their seed corpora, replays the seeds, the
# kept corpus (fuzz/corpus/<fuzzer>/) and the kept crash inputs (fuzz/regressions/<fuzzer>/),
# then fuzzes each target for a few seconds starting from all of them, as many targets at once
# as there are processors. Exits non-zero when any input crashes, leaks or trips a sanitizer.
#
#   scripts/fuzz.sh [seconds per fuzzer, default 12]
#   FUZZ_BUILD_DIR=build/other scripts/fuzz.sh    # another build folder than build/fuzz
#   FUZZ_REFRESH_CORPUS=1 scripts/fuzz.sh 300     # then merge-minimise into fuzz/corpus/
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-12}
build=${FUZZ_BUILD_DIR:-build/fuzz}
fuzzers=(decode_picture bmp gif icon pcx design_reader batch_list)

cmake --preset fuzz -B "$build" >/dev/null
cmake --build "$build" -j "$(nproc)" --target brontel-fuzz-seeds "${fuzzers[@]/%/_fuzzer}"

seeds=$build/fuzz-seeds
rm -rf "$seeds"
"$build/fuzz/brontel-fuzz-seeds" "$seeds"

# Replays one fuzzer's inputs and fuzzes it, telling what happened in fuzz-<name>.out and,
# when it failed, why in fuzz-<name>.failed. The fuzzers run side by side, one per processor,
# each for its own seconds, so a run checks as much in less time.
fuzz_one() {
  local name=$1
  local fuzzer=$build/fuzz/${name}_fuzzer corpus=$build/fuzz-corpus/$name
  local artifacts=$build/fuzz-artifacts/$name/ out=$build/fuzz-$name.out
  rm -f "$build/fuzz-$name.failed"
  mkdir -p "$corpus" "$artifacts"
  local inputs=("$seeds/$name" "fuzz/corpus/$name")
  [[ -d fuzz/regressions/$name ]] && inputs+=("fuzz/regressions/$name")

  echo "== $name: replaying seeds, the kept corpus and kept inputs" >"$out"
  if ! "$fuzzer" -runs=0 "${inputs[@]}" 2>"$build/fuzz-$name-replay.log"; then
    tail -n 30 "$build/fuzz-$name-replay.log" >>"$out"
    echo "$name (replay)" >"$build/fuzz-$name.failed"
    return
  fi

  echo "== $name: fuzzing for ${seconds}s" >>"$out"
  if ! "$fuzzer" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 -artifact_prefix="$artifacts" \
      -print_final_stats=1 "$corpus" "${inputs[@]}" 2>"$build/fuzz-$name.log"; then
    tail -n 30 "$build/fuzz-$name.log" >>"$out"
    echo "$name (inputs in $artifacts)" >"$build/fuzz-$name.failed"
    return
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$build/fuzz-$name.log" >>"$out" || true

  if [[ ${FUZZ_REFRESH_CORPUS:-0} == 1 ]]; then
    echo "== $name: merging into fuzz/corpus/$name" >>"$out"
    local merged=$build/fuzz-merged/$name
    rm -rf "$merged" && mkdir -p "$merged"
    "$fuzzer" -merge=1 -timeout=30 -rss_limit_mb=2048 "$merged" \
      "$seeds/$name" "fuzz/corpus/$name" "$corpus" 2>"$build/fuzz-$name-merge.log"
    rm -rf "fuzz/corpus/$name" && mv "$merged" "fuzz/corpus/$name"
  fi
}
export -f fuzz_one
export build seeds seconds

printf '%s\n' "${fuzzers[@]}" | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$1"' _ {}
failed=()
for name in "${fuzzers[@]}"; do
  cat "$build/fuzz-$name.out"
  [[ -e $build/fuzz-$name.failed ]] && failed+=("$(cat "$build/fuzz-$name.failed")")
done

if ((${#failed[@]})); then
  echo "fuzz: failures in: ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: no failures"
