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

# Starts the game, waits until it has saved its language, and ends it.
play() {
    "$prefix/bin/tinywhisk" --windowed 2>"$scratch/log" &
    game=$!
    for _ in $(seq 600); do
        [ ! -f "$saves/storage/stores/localization.store" ] || break
        kill -0 "$game" 2>/dev/null || fail "the game ended at once"
        sleep 0.1
    done
    [ -f "$saves/storage/stores/localization.store" ] || fail "the game saved nothing in $saves"
    kill "$game"
    wait "$game" || true
    game=
    ! grep -q 'fault' "$scratch/log" || fail "the game missed some of its files"
}

data=$prefix/share/games/tinywhisk
[ -d "$data/assets/text" ] || fail "the game's files are not under share/games/tinywhisk"
find "$prefix" -type f ! -path "$saves/*" -exec md5sum {} + | sort >"$scratch/installed"

play
rm -rf "$saves"
play

find "$prefix" -type f ! -path "$saves/*" -exec md5sum {} + | sort | diff "$scratch/installed" - ||
    fail "playing changed the installed files"
echo "The installed game finds its files, and saves apart from them."
