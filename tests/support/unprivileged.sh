#!/usr/bin/env bash
# Runs a program as a user whom file permissions stop, so the cases of read-only files and
# folders run where the tests run as root (CI): as root, as nobody:nogroup with no other groups
# and a home of its own; as anyone else, as that user.
#   unprivileged.sh PROGRAM [ARGUMENT...]
set -euo pipefail

program=$(command -v "${1:?usage: unprivileged.sh PROGRAM [ARGUMENT...]}")
shift
if (($(id -u) != 0)); then
    exec "$program" "$@"
fi

as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
mkdir "$scratch/home"
chown nobody:nogroup "$scratch/home"
# A build folder where nobody cannot reach it (a clone in /root) is run from a copy.
if ! "${as_nobody[@]}" test -x "$program"; then
    cp "$program" "$scratch/"
    program=$scratch/$(basename "$program")
fi
"${as_nobody[@]}" env -u XDG_RUNTIME_DIR HOME="$scratch/home" "$program" "$@"
