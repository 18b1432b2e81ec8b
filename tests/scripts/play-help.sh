#!/bin/bash
# ./play --help prints the game's options at once: it neither installs nor builds anything first.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Every program that installing or building would call notes the call and fails.
for program in apt-get cmake dpkg-query ninja sudo; do
    printf '#!/bin/sh\necho %s >>"%s/called"\nexit 1\n' "$program" "$scratch" >"$scratch/$program"
    chmod +x "$scratch/$program"
done
PATH=$scratch:$PATH ./play --windowed --help >"$scratch/printed"

cmp "$scratch/printed" src/usage.txt
if [ -f "$scratch/called" ]; then
    echo "FAILED: ./play --help called $(paste -sd ' ' "$scratch/called")"
    exit 1
fi
