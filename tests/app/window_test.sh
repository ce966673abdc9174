#!/usr/bin/env bash
# usage: xvfb-run window_test.sh GAME     The real program in a real window: one copy at a time, and a clean end.
set -euo pipefail
game=$1
data=$(mktemp -d)
trap 'jobs -p | xargs -r kill -KILL; rm -rf "$data"' EXIT
export SDL_AUDIODRIVER=dummy

"$game" --data-dir "$data" &
first=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Gin Rummy$'
until [[ -e $data/backend.sqlite ]]; do
    kill -0 $first
    sleep 0.1
done

if refusal=$("$game" --data-dir "$data" 2>&1); then exit 1; fi
grep 'already running' <<<"$refusal"

kill -TERM $first
wait $first
