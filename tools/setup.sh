#!/bin/bash
# Installs the Debian packages of packages.txt that are missing.
#   tools/setup.sh         all of them, for ./check
#   tools/setup.sh --play  only those that the game itself needs
#   tools/setup.sh --only PACKAGE...  these, for a tool that needs more
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

wanted=()
[ "${1:-}" != --only ] || wanted=("${@:2}")
[ "${1:-}" = --only ] || while read -r line; do
    case $line in
    '' | '#'*) ;;
    '[check]') [ "${1:-}" != --play ] || break ;;
    *) wanted+=("$line") ;;
    esac
done <packages.txt

if ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system: install the equivalents of packages.txt yourself. Trying to build anyway." >&2
    exit 0
fi

installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
missing=()
for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" != 0 ]; then
    if ! command -v sudo >/dev/null; then
        echo "There is no sudo here. As root, run: apt-get install ${missing[*]}" >&2
        exit 1
    fi
    as_root=(sudo)
fi
"${as_root[@]}" apt-get update || echo "Some package lists could not be refreshed; using those at hand." >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
