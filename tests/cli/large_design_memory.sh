#!/usr/bin/env bash
# Large designs within the limits cost at most twice their file's size and 64 MiB at their
# peak, and a design file over the limit is refused without being read: brontel-render's
# peak resident memory, whole process, on an 84 MiB design carrying a 63 MiB picture (format
# 2 and format 1), on 2 million "controls" entries of format 1, and on a file one byte over
# 128 MiB.
# Usage: large_design_memory.sh path/to/brontel-render
set -euo pipefail

render=${1:?usage: large_design_memory.sh path/to/brontel-render}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
export QT_QPA_PLATFORM=offscreen

/usr/bin/python3 - "$work" <<'EOF'
import base64, json, struct, sys
work = sys.argv[1]
# A 24-bit BMP of 8192 x 2688 pixels: 63 MiB, within the picture limit of 64 MiB.
width, height = 8192, 2688
pixels = bytes((i * 7) & 255 for i in range(width * 3)) * height
header = b"BM" + struct.pack("<IHHI", 54 + len(pixels), 0, 0, 54) + struct.pack(
    "<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
picture = base64.b64encode(header + pixels).decode()
for version in (1, 2):
    design = {"format": version, "pictures": {"p": picture}}
    design.update({state: {"pictureData": "p"} for state in ("normal", "hot", "pressed", "disabled")})
    with open(f"{work}/picture{version}.brontel", "w") as file:
        json.dump(design, file)
with open(f"{work}/controls.brontel", "w") as file:
    file.write('{"controls": {')
    file.write(",".join('"c%07d": {"value": "", "enabled": true}' % i for i in range(2_000_000)))
    file.write("}}")
EOF
truncate -s $((128 * 1024 * 1024 + 1)) "$work/over.brontel"

# Peak resident memory of the run in KiB, and its exit status.
peak() {  # design
    /usr/bin/python3 -c '
import resource, subprocess, sys
status = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss, status)' "$render" "$1" -o "$work/out"
}

check() {  # design bound-in-KiB expected-status
    local kib status
    read -r kib status <<<"$(peak "$work/$1")"
    echo "$1: $(stat -c %s "$work/$1") bytes, peak $((kib / 1024)) MiB (bound $(($2 / 1024)) MiB), exit $status"
    ((kib <= $2)) || { echo "FAIL: $1 peaks above its bound" >&2; failures=$((failures + 1)); }
    [[ $status == "$3" ]] || { echo "FAIL: $1 exits with $status, not $3" >&2; failures=$((failures + 1)); }
}

bound() {  # design: twice its size and 64 MiB, in KiB
    echo $((2 * $(stat -c %s "$work/$1") / 1024 + 64 * 1024))
}

check picture2.brontel "$(bound picture2.brontel)" 0
check picture1.brontel "$(bound picture1.brontel)" 0
check controls.brontel "$(bound controls.brontel)" 2
check over.brontel $((64 * 1024)) 2

((failures == 0)) || exit 1
echo "PASS: large designs peak within twice their size and 64 MiB; an oversized file is not read"
