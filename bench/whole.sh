#!/usr/bin/env bash
# bench/whole.sh SCRIPT [DRIVE_OPTION...]: runs a `drive` script in a real window with every measured
# frame drawn whole (`--draw`), between two runs of bare SDL's busy frame (`tools/bare_window`, 500
# turning sprites over a backdrop), and prints each of the script's cost lines with its frames'
# middle by the clock as a ratio of bare SDL's middle frame, and bare SDL's own 99th percentile and
# longest frame, which a busy machine stretches as it does the game's. Uses the release build.
# Bare SDL's window presents at once, so the game's is made to as well: a window that waits for the
# display's refresh takes 16.7 ms a frame on a quiet machine whatever the frame's work, and its
# ratio would be of the refresh. `SDL_RENDER_VSYNC=1 bench/whole.sh ...` times the paced frames.
# `bench/whole.sh bench/figures.drive` gives the home at rest and the busiest board of each game in
# play; `bench/whole.sh bench/levels.drive` the opening of a level of each game.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
script=$1
shift
bare() { "$build/bare_window" 300 | grep '^sprites_'; }
middle() { sed -n 's/^sprites_p50_ms=\([0-9.]*\).*/\1/p' <<<"$1"; }

echo "$(conditions), the game's window $([ "${SDL_RENDER_VSYNC:-0}" = 0 ] && echo not) waiting for the refresh"
bare_before=$(bare)
log=$(SDL_RENDER_VSYNC=${SDL_RENDER_VSYNC:-0} "$build/drive" --draw "$@" <"$script")
bare_after=$(bare)
before=$(middle "$bare_before")
after=$(middle "$bare_after")
echo "bare SDL, 500 sprites, middle frame: $before ms before, $after ms after"
echo "bare SDL, 500 sprites, before: $bare_before"
echo "bare SDL, 500 sprites, after: $bare_after"
awk -v bare="$(echo "($before + $after) / 2" | bc -l)" '
  / wall_p50_ms=/ { match($0, /wall_p50_ms=[0-9.]+/); middle = substr($0, RSTART + 12, RLENGTH - 12)
                    printf "%s ratio_to_bare=%.2f\n", $0, middle / bare; next }
  / shown_wall_p50_ms=/ { match($0, /shown_wall_p50_ms=[0-9.]+/); middle = substr($0, RSTART + 18, RLENGTH - 18)
                    printf "%s ratio_to_bare=%.2f\n", $0, middle / bare; next }
  { print }' <<<"$log"
