#!/bin/bash
# Runs clang-tidy on the C++ sources of the folders given, with the compile commands of a build folder, and prints
# only its findings, not the count of warnings that it left out of each file. Fails on a finding.
#   tools/tidy.sh [-p BUILD_FOLDER] FOLDER...    (default: build)
set -euo pipefail
build=build
if [ "${1:-}" = -p ]; then
    build=$2
    shift 2
fi

# Each run's output is filtered on its own, so that the runs side by side cannot split a count across lines.
only_findings() {
    set -o pipefail
    clang-tidy -p "$build" --quiet --extra-arg=-Wno-everything "$@" 2>&1 | sed -E '/^[0-9]+ warnings? generated\.$/d'
}
export -f only_findings
export build
find "$@" -name '*.cpp' -print0 | xargs -0 -n 4 -P "$(nproc)" bash -c 'only_findings "$@"' _
