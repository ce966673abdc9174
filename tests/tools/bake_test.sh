#!/usr/bin/env bash
# usage: bake_test.sh BAKE    Bakes a tiny set of sources, changes them, and breaks them.
set -euo pipefail
bake=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

fail() { echo "line ${BASH_LINENO[-2]}: $*"; exit 1; }
put() { mkdir -p "assets/$(dirname "$1")" && echo "$2" > "assets/$1"; }
svg() { echo "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\" ${2:-}>$1</svg>"; }
run() { "$bake" package assets package cache 2>&1; }
bakes() { local said; said=$(run) && [[ $said == $1 ]] || fail "expected '$1', got '$said'"; }
holds() { grep -qF "$2" "package/$1" || fail "$1 lacks $2"; }
lacks() { [[ ! -e package/$1 ]] || fail "$1 is there"; }

# refuses FILE CONTENT REASON
refuses() {
    local said
    put "$1" "$2"
    said=$(run) && fail "$1 was accepted"
    [[ $said == *"$1"* && $said == *"$3"* ]] || fail "got '$said'"
    rm "assets/$1"
}

put art/decks.json '{}'
put art/cloud.json '["dots.blue"]'
put art/parts/dot.svg "$(svg '<circle r="4" fill="{{ink}}"/>')"
put art/dots/red/Dot.svg "$(svg '<include src="parts/dot" ink="red"/>' 'data-border="1 2 3 4"')"
put art/dots/blue/Dot.svg "$(svg '<rect width="8" height="8" fill="blue"/>')"
put art/dots/blue/Seat.json '{"size": 48}'
put settings/old.json '{}'
put languages/a.json '{"GM_Knock": {"en": "Knock", "fr": "Frapper", "de": "Klopfen"}}'
put languages/b.json '{"NV_Yes": {"en": "Yes", "fr": "Oui", "de": "Ja"}}'

bakes 'Baked *'
holds assetbundles/android/dots.red_hd '"pixelsPerPoint":3.0,"border":[1.0,2.0,3.0,4.0]'
holds backend/storage/assetbundles/android/dots.blue_sd '{"size":48}'
lacks assetbundles/android/dots.blue_sd
holds languages/gmlocalization_fr.json '"GM_Knock": "Frapper"'
holds languages/nvlocalization_de.json '"NV_Yes": "Ja"'

touch assets/art/parts/dot.svg
bakes ''
put art/parts/dot.svg "$(svg '<circle r="3" fill="{{ink}}"/>')"
bakes 'Baked 3 of *'
rm assets/settings/old.json package/assetbundles/android/dots.red_md
bakes 'Baked 1 of *'
lacks settings/old.json

refuses art/dots/red/Bad.svg '<svg><g></svg>' 'XML'
refuses art/dots/red/Bad.svg "$(svg '<include src="parts/gone"/>')" 'parts/gone.svg'
refuses art/dots/red/Bad.svg "$(svg '<include src="dots/red/Bad"/>')" 'includes itself'
refuses art/dots/red/Bad.svg "$(svg '' 'data-border="1 2"')" 'data-border'
refuses languages/c.json '{"NV_Yes": {"en": "", "fr": "", "de": ""}}' 'b.json'
refuses languages/c.json '{"NV_No": {}, "NV_No": {}}' 'doubled'
refuses languages/c.json '{"NV_No": {"en": "No", "fr": "Non"}}' '"de"'
refuses music/bad.json '{"A": {"tempo": 60, "lead": "piano", "accompaniment": "1", "bars": ["C3 E3 G3 H3 | ."]}}' 'H3'
bakes ''
