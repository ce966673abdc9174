#!/usr/bin/env bash
# usage: xvfb-run window_test.sh GAME DRIVE CLOSE_WINDOW
# The real program in a real window: clicks lead to the table, and closing the window leaves a game to continue.
set -euo pipefail
game=$1 drive=$2 close_window=$3
data=$(mktemp -d)
export SDL_AUDIODRIVER=dummy LC_ALL=C
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$data"' EXIT

fail() {
    echo "FAILED: $*"
    exit 1
}

# Tries a command until it succeeds. Nothing here waits for a fixed time, so a slow machine only takes longer.
await() {
    local deadline=$((SECONDS + 120))
    until "$@"; do
        kill -0 "$process" || fail "the game ended before: $*"
        ((SECONDS < deadline)) || fail "timed out: $*"
        sleep 0.2
    done
}

# reported EVENT TIMES: the game counts its analytics events on the disk, which tells how far it has come.
reported() {
    local times
    times=$(grep -soP "\"$1_TimesSent\": \K\d+" "$data/preferences.json") && ((times >= $2))
}

find_window() { window=$(xdotool search --onlyvisible --name '^Gin Rummy$'); }

start_game() {
    "$game" --data-dir "$data" &
    process=$!
    await find_window
}

# click_for CONTROL EVENT TIMES: clicks the control's middle, unless that has been reported already. A control that is
# still fading in takes no clicks, so this may have to be repeated.
click_for() {
    reported "$2" "$3" && return
    local x y width height
    read -r x y width height < <(sed -nE "s|^[^ ]*/$1 \[([0-9]+),([0-9]+) ([0-9]+)x([0-9]+)\].*|\1 \2 \3 \4|p" <<<"$controls")
    eval "$(xdotool getwindowgeometry --shell "$window")"
    local phone_width=412
    xdotool mousemove --window "$window" $(((x + width / 2) * WIDTH / phone_width)) \
        $(((y + height / 2) * WIDTH / phone_width)) click 1
    return 1
}

controls=$(printf '%s\n' 'until PlayComputer' 'wait 2' tree 'tap PlayComputer' 'wait 2' tree | "$drive")

start_game
await reported Screen_View 2 # the loading screen, and Home
refusal=$("$game" --data-dir "$data" 2>&1) && fail 'a second copy ran on the same data'
grep 'already running' <<<"$refusal"

await click_for PlayComputer Screen_View 3
await click_for NewGame Game_Start 1
await test -s "$data/LastGameState"
"$close_window" "$window"
wait "$process" || fail "closing the window ended the game with status $?"

# A game in progress goes on by itself.
start_game
await reported Game_Resume 1
kill -TERM "$process"
wait "$process" || fail "SIGTERM ended the game with status $?"
