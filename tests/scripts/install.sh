#!/bin/bash
# Installs the game as the README says, into a prefix laid out like ~/.local, and plays it without a display: it must
# find its files, keep its saves apart from them, and start again after a parent has deleted the saves.
#   tests/scripts/install.sh BUILD_FOLDER
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; wait; rm -rf "$scratch"' EXIT
game=
prefix=$scratch/.local
saves=$prefix/share/tinywhisk

cmake --install "$build" --prefix "$prefix" >/dev/null
export XDG_DATA_HOME=$prefix/share SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LC_ALL=C
fail() {
    echo "FAILED: $*"
    cat "$scratch/log"
    exit 1
}

# Starts the game with these options, waits until it has saved its language in that folder, and ends it.
play() {
    local language=$1/storage/stores/localization.store
    shift
    "$prefix/bin/tinywhisk" --windowed "$@" 2>"$scratch/log" &
    game=$!
    for _ in $(seq 600); do
        [ ! -f "$language" ] || break
        kill -0 "$game" 2>/dev/null || fail "the game ended at once"
        sleep 0.1
    done
    [ -f "$language" ] || fail "the game saved nothing in $1"
    kill "$game"
    wait "$game" || true
    game=
    ! grep -q 'fault' "$scratch/log" || fail "the game missed some of its files"
}

data=$prefix/share/games/tinywhisk
[ -d "$data/assets/text" ] || fail "the game's files are not under share/games/tinywhisk"
find "$prefix" -type f ! -path "$saves/*" -exec md5sum {} + | sort >"$scratch/installed"

play "$saves"
rm -rf "$saves"
play "$saves"
# The demo services come from a plug-in beside the program.
play "$saves/demo" --demo-services

find "$prefix" -type f ! -path "$saves/*" -exec md5sum {} + | sort | diff "$scratch/installed" - ||
    fail "playing changed the installed files"
echo "The installed game finds its files, and saves apart from them."
