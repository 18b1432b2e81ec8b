#!/bin/bash
# tools/tidy.sh prints clang-tidy's findings and nothing else, and fails on one.
set -euo pipefail
tidy=$(dirname "$(readlink -f "$0")")/../../tools/tidy.sh
fixture=$(mktemp -d)
trap 'rm -rf "$fixture"' EXIT

# A finding in a header outside the checked folders is left out, and only counted.
mkdir -p "$fixture/other" "$fixture/quiet" "$fixture/loud"
echo 'inline bool same(int x) { return x == x; }' >"$fixture/other/same.h"
# Many at once, as their counts must not run into one another.
quiet=$(seq 24)
for n in $quiet; do
    printf '#include "other/same.h"\nbool f%s() { return same(%s); }\n' "$n" "$n" >"$fixture/quiet/quiet$n.cpp"
done
echo 'bool g(int y) { return y == y; }' >"$fixture/loud/loud.cpp"
printf 'Checks: "-*,misc-redundant-expression"\nWarningsAsErrors: "*"\n' >"$fixture/.clang-tidy"
{
    echo '['
    for n in $quiet; do
        echo "{\"directory\": \"$fixture\", \"command\": \"c++ -I$fixture -c quiet/quiet$n.cpp\", \"file\": \"quiet/quiet$n.cpp\"},"
    done
    echo "{\"directory\": \"$fixture\", \"command\": \"c++ -c loud/loud.cpp\", \"file\": \"loud/loud.cpp\"}]"
} >"$fixture/compile_commands.json"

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
