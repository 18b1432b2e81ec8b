#!/bin/bash
# Measures the optimised game in a real window, on a display of its own. Needs the package xvfb.
#   tools/measure-window.sh            installed size, first picture and the start page (a minute)
#   tools/measure-window.sh RECIPE...  also has the robot play these in real time (some five minutes each)
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

launches=9
seconds_to_start_page=15
seconds_watched=30

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait; rm -rf "$scratch"' EXIT
figure() { printf '%-44s %7.2f\n' "$1" "$(awk "BEGIN { print $2 }")"; }

cmake --install build --prefix "$scratch/installed" >/dev/null
game=$scratch/installed/bin/tinywhisk
figure "installed size, MiB" "$(du -sb "$scratch/installed" | cut -f1) / 2^20"

mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1280x768x24 -fbdir "$scratch" -nocursor -noreset 3>"$scratch/display" 2>/dev/null &
read -r number <"$scratch/display"
export DISPLAY=:$number XDG_DATA_HOME=$scratch/home SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} LC_ALL=C

# The screen is a file that ends in its pixels, so this looks at some near the bottom.
screen_is_black() { cmp -s -n 64 -i "$((1280 * 4 * 700)):0" "$scratch/Xvfb_screen0" /dev/zero; }

for _ in $(seq $launches); do
    until screen_is_black; do sleep 0.1; done
    start=$EPOCHREALTIME
    "$game" --windowed &
    while screen_is_black; do kill -0 $!; done
    echo "$EPOCHREALTIME - $start" >>"$scratch/launches"
    kill $!
    wait $! || true
done
figure "launch to first picture, median, s" \
    "$(awk '{ print $1 - $3 }' "$scratch/launches" | sort -n | sed -n "$((launches / 2 + 1))p")"

"$game" --windowed &
nanoseconds_run() { cat /proc/$!/task/*/schedstat | awk '{ sum += $1 } END { printf "%.0f", sum }'; }
sleep $seconds_to_start_page
before=$(nanoseconds_run)
sleep $seconds_watched
figure "start page, % of a core" "($(nanoseconds_run) - $before) / 1e7 / $seconds_watched"
figure "start page, peak memory, MiB" "$(awk '/VmHWM/ { print $2 }' /proc/$!/status) / 1024"
kill $!
wait $! || true

[ $# = 0 ] || build/bin/benchmark --window "$@"
