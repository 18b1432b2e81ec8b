#!/bin/bash
# tools/tidy.sh prints clang-tidy's findings and nothing else, and fails on one.
set -euo pipefail
tidy=$(dirname "$(readlink -f "$0")")/../../tools/tidy.sh
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT

# A finding in a header outside the checked folders is left out, and only counted.
mkdir -p "$fixture/other" "$fixture/quiet" "$fixture/loud"
echo 'inline bool same(int x) { return x == x; }' >"$fixture/other/same.h"
printf '#include "other/same.h"\nbool f() { return same(1); }\n' >"$fixture/quiet/quiet.cpp"
echo 'bool g(int y) { return y == y; }' >"$fixture/loud/loud.cpp"
printf 'Checks: "-*,misc-redundant-expression"\nWarningsAsErrors: "*"\n' >"$fixture/.clang-tidy"
cat >"$fixture/compile_commands.json" <<JSON
[{"directory": "$fixture", "command": "c++ -std=c++20 -I$fixture -c quiet/quiet.cpp", "file": "quiet/quiet.cpp"},
 {"directory": "$fixture", "command": "c++ -std=c++20 -c loud/loud.cpp", "file": "loud/loud.cpp"}]
JSON

printed=$("$tidy" -p "$fixture" "$fixture/quiet")
if [ -n "$printed" ]; then
    echo "FAILED: a clean folder printed: $printed"
    exit 1
fi

if printed=$("$tidy" -p "$fixture" "$fixture/quiet" "$fixture/loud"); then
    echo "FAILED: a finding passed"
    exit 1
fi
grep -q 'loud.cpp:1:.*misc-redundant-expression' <<<"$printed" || {
    echo "FAILED: the finding was not shown: $printed"
    exit 1
}
! grep -q 'generated' <<<"$printed" || {
    echo "FAILED: counts were shown: $printed"
    exit 1
}
