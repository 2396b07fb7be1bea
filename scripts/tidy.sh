#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/ and tests/, in
# parallel, with the compile commands of a configured and built folder, and fails on any finding.
#   scripts/tidy.sh [build folder, default build/release]    (TIDY_JOBS=N, default: all cores)
#
# A unit found clean is remembered under a key made of clang-tidy itself, .clang-tidy, this
# script, the unit's compile commands and the contents of every file its last build read, and is
# not checked again while all of them stay the same, in this clone or another. A unit whose
# object is missing or older than one of those files is always checked. The keys are kept in
# BRONTEL_TIDY_CACHE (default ~/.cache/brontel/tidy); set it empty to check every unit.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
jobs=${TIDY_JOBS:-$(nproc)}
cache=${BRONTEL_TIDY_CACHE-${XDG_CACHE_HOME:-$HOME/.cache}/brontel/tidy}
if [[ ! -f $build/compile_commands.json ]]; then
  echo "tidy: no $build/compile_commands.json; configure first (cmake --preset release)" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/reports" "$work/keys"
git ls-files 'src/*.cpp' 'tests/*.cpp' >"$work/units"

# Writes what the key of the n-th unit is made of to keys/n, for each unit that has one. Anything
# unknown (no object, no recorded dependencies, a file that cannot be read) leaves the unit
# without a key, to be checked.
write_keys() {
  sha256sum "$(readlink -f "$(command -v clang-tidy)")" .clang-tidy scripts/tidy.sh |
    cut -d' ' -f1 >"$work/tool"
  # compile_commands.json as CMake writes it: one "key": "value" per line, the object after -o.
  awk -v root="$PWD/" '
    function value(line) { sub(/^[^:]*: "/, "", line); sub(/",?$/, "", line); return line }
    /^  "command": / { command = value($0) }
    /^  "file": / {
      file = value($0)
      if (index(file, root) != 1 || !match(command, / -o [^ ]+/)) next
      print substr(file, length(root) + 1) "\t" substr(command, RSTART + 4, RLENGTH - 4) "\t" command
    }
  ' "$build/compile_commands.json" >"$work/entries"
  # What each object's last build read, as ninja recorded it.
  ninja -C "$build" -t deps | awk '
    /^[^ ].*: #deps / { object = /\(VALID\)$/ ? substr($0, 1, index($0, ": #deps") - 1) : ""; next }
    /^    / && object != "" { print object "\t" substr($0, 5) }
  ' >"$work/deps"
  cut -f2 "$work/entries" >"$work/objects"
  cut -f2 "$work/deps" | sort -u >"$work/read"
  (cd "$build" && tr '\n' '\0' <"$work/objects" | xargs -0 stat -c '%Y %n' 2>/dev/null || true) >"$work/object-times"
  (cd "$build" && tr '\n' '\0' <"$work/read" | xargs -0 stat -c '%Y %n' 2>/dev/null || true) >"$work/read-times"
  (cd "$build" && tr '\n' '\0' <"$work/read" | xargs -0 sha256sum 2>/dev/null || true) >"$work/read-hashes"

  awk -v root="$PWD" -v keys="$work/keys" -F '\t' '
    function relative(text,    at) {
      while ((at = index(text, root)) > 0) text = substr(text, 1, at - 1) "." substr(text, at + length(root))
      return text
    }
    FILENAME ~ /\/tool$/ { tool = tool $0 "\n"; next }
    FILENAME ~ /\/object-times$/ { split($0, f, " "); objectTime[substr($0, length(f[1]) + 2)] = f[1] + 0; next }
    FILENAME ~ /\/read-times$/ { split($0, f, " "); readTime[substr($0, length(f[1]) + 2)] = f[1] + 0; next }
    FILENAME ~ /\/read-hashes$/ { hash[substr($0, 67)] = substr($0, 1, 64); next }
    FILENAME ~ /\/deps$/ { reads[$1] = reads[$1] "\n" $2; next }
    FILENAME ~ /\/entries$/ { entries[$1] = entries[$1] "\n" $2 "\t" $3; next }
    {
      unit = $0; text = tool; fresh = entries[unit] != ""
      n = split(substr(entries[unit], 2), list, "\n")
      for (i = 1; i <= n && fresh; ++i) {
        split(list[i], entry, "\t")
        object = entry[1]; text = text relative(entry[2]) "\n"
        if (!(object in objectTime) || reads[object] == "") { fresh = 0; break }
        m = split(substr(reads[object], 2), files, "\n")
        for (j = 1; j <= m; ++j) {
          file = files[j]
          if (!(file in hash) || !(file in readTime) || readTime[file] >= objectTime[object]) { fresh = 0; break }
          text = text hash[file] " " relative(file) "\n"
        }
      }
      if (fresh) { key = keys "/" FNR; printf "%s", text > key; close(key) }
    }
  ' "$work/tool" "$work/object-times" "$work/read-times" "$work/read-hashes" "$work/deps" \
    "$work/entries" "$work/units"
}

# One report per unit, kept only when clang-tidy fails on it, so parallel runs do not interleave.
check_unit() {
  local unit=$1 key=$2 report=$reports/${1//\//_}.txt
  if clang-tidy -p "$build" --quiet --warnings-as-errors='*' "$unit" >"$report" 2>&1; then
    rm -f "$report"
    [[ $key == - ]] || touch "$cache/$key"
  fi
}
export -f check_unit
export build cache
export reports=$work/reports

start=$SECONDS
if [[ -n $cache ]]; then
  mkdir -p "$cache"
  write_keys || echo "tidy: the cache of clean units is not used this time" >&2
fi
to_check=()
remembered=0
line=0
while IFS= read -r unit; do
  line=$((line + 1))
  key=-
  if [[ -n $cache && -f $work/keys/$line ]]; then
    key=$(sha256sum <"$work/keys/$line" | cut -c1-64)
    if [[ -f $cache/$key ]]; then
      touch "$cache/$key"
      remembered=$((remembered + 1))
      continue
    fi
  fi
  to_check+=("$unit" "$key")
done <"$work/units"
[[ -z $cache ]] || find "$cache" -type f -mtime +30 -delete

if ((${#to_check[@]})); then
  printf '%s\0' "${to_check[@]}" | xargs -0 -n 2 -P "$jobs" bash -c 'check_unit "$1" "$2"' _
fi
failed=("$reports"/*.txt)
if [[ -e ${failed[0]} ]]; then
  grep -hv -E '^[0-9]+ warnings?( and [0-9]+ errors?)? generated\.$' "${failed[@]}" >&2
  echo "tidy: findings in ${#failed[@]} unit(s) of src/ and tests/" >&2
  exit 1
fi
echo "tidy: src/ and tests/ clean ($line units: $((line - remembered)) checked, $remembered" \
  "unchanged since a clean check; $((SECONDS - start)) s)"
