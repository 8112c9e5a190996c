#!/usr/bin/env bash
# Writes the README's screenshots (docs/screenshots/*.png) by playing the game's scripts in a 540x960
# window on a virtual display. Needs a built tree (build/) and the xvfb package.
set -euo pipefail
cd "$(dirname "$0")/.."
shots=docs/screenshots
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
shoot() {  # shoot NAME SECONDS
  rm -rf "$data/$1" && mkdir -p "$data/$1"
  xvfb-run -a -s "-screen 0 1200x1200x24" build/hatchlingyard --fast --seed 3 --data-dir "$data/$1" \
    --script "$shots/$1.txt" --screenshot "$shots/$1.png" --after "$2"
}
shoot egg 7
shoot question 24
shoot winter-night 80
