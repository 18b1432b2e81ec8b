#!/bin/bash
# Measures the optimised game beside a peer, Debian's tuxpaint, on one display of their own, taking turns: each
# launches, shows its first picture, rests on its start page (the game with its music) and is closed, three rounds.
# The machine may be busy, so compare the two in one run rather than with figures from elsewhere.
#   tools/measure-beside-peer.sh [ROUNDS]     (some five minutes)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

rounds=${1:-3}
seconds_to_start_page=15
seconds_watched=30
width=1280
height=768

# Says what it installs, if anything.
tools/setup.sh --only xvfb tuxpaint
[ -x build/bin/tinywhisk ] || { echo "Build the game first: cmake --preset release && cmake --build --preset release" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
cmake --install build --prefix "$scratch/installed" >/dev/null

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 ${width}x${height}x24 -fbdir "$scratch" -nocursor -noreset 3>"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display"
export DISPLAY=:$number SDL_AUDIODRIVER=dummy LC_ALL=C

# The screen is a file that ends in its pixels, so this looks at some near the bottom.
screen_is_black() { cmp -s -n 64 -i "$((width * 4 * (height - 68))):0" "$scratch/Xvfb_screen0" /dev/zero; }
nanoseconds_run() { cat /proc/"$1"/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }
kibibytes() { awk "/$2/ { print \$2 }" /proc/"$1"/status; }

# Runs one program as the user would, with a home of its own, and appends its figures to a file named after it.
measure() {
    local name=$1
    shift
    rm -rf "$scratch/home" && mkdir -p "$scratch/home"
    until screen_is_black; do sleep 0.1; done
    local start=$EPOCHREALTIME
    HOME=$scratch/home XDG_DATA_HOME=$scratch/home/data XDG_CONFIG_HOME=$scratch/home/config "$@" >/dev/null 2>&1 &
    local program=$!
    while screen_is_black; do kill -0 $program; done
    local shown=$EPOCHREALTIME
    sleep $((seconds_to_start_page - 1))
    local before
    before=$(nanoseconds_run $program)
    sleep $seconds_watched
    local after
    after=$(nanoseconds_run $program)
    echo "$shown $start $before $after $(kibibytes $program VmRSS) $(kibibytes $program VmHWM)" >>"$scratch/$name"
    # The peer asks before it quits, so it is told firmly after a while.
    kill $program
    for _ in $(seq 30); do kill -0 $program 2>/dev/null && sleep 0.1; done
    kill -KILL $program 2>/dev/null || true
    wait $program 2>/dev/null || true
}

for round in $(seq "$rounds"); do
    echo "Round $round of $rounds"
    measure game "$scratch/installed/bin/tinywhisk" --windowed
    measure peer tuxpaint --windowed --${width}x${height} --nosysconfig --noprint --startblank
done

# One figure of each run of a program, from the least to the greatest.
values() { awk "{ print $2 }" "$scratch/$1" | sort -g; }
median() { values "$1" "$2" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
compare() {
    printf '%-34s game %6.2f to %6.2f   tuxpaint %6.2f to %6.2f   game/tuxpaint, medians %5.2f\n' "$1" \
        $(values game "$2" | sed -n '1p;$p') $(values peer "$2" | sed -n '1p;$p') \
        "$(awk "BEGIN { print $(median game "$2") / $(median peer "$2") }")"
}
echo "At ${width}x${height}, $rounds rounds each, taking turns:"
compare "first picture, s" '$1 - $2'
compare "start page at rest, % of a core" "(\$4 - \$3) / 1e7 / $seconds_watched"
compare "resident at rest, MiB" '$5 / 1024'
compare "peak resident, MiB" '$6 / 1024'
