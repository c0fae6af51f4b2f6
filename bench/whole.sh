#!/usr/bin/env bash
# bench/whole.sh SCRIPT [DRIVE_OPTION...]: runs a `drive` script in a real window with every measured
# frame drawn whole (`--draw`), taking turns with bare SDL's busy frame (`tools/bare_window`, 500
# turning sprites over a backdrop): bare SDL runs before the script and after each of its measured
# commands, while the game waits for its next command. Each of the script's cost lines is printed
# with its frames' middle by the clock as a ratio of bare SDL's middle frame in the turns just before
# and after it, and those two turns' figures; at the end, bare SDL's middle, 99th percentile and
# longest frame over all its turns, which a busy machine stretches as it does the game's. Uses the
# release build.
# Bare SDL's window presents at once, so the game's is made to as well: a window that waits for the
# display's refresh takes 16.7 ms a frame on a quiet machine whatever the frame's work, and its
# ratio would be of the refresh. `SDL_RENDER_VSYNC=1 bench/whole.sh ...` times the paced frames.
# `bench/whole.sh bench/figures.drive` gives a player's first launch ever, the launch's frames and
# the busiest board of each game in play; `bench/whole.sh bench/home.drive` the home at rest;
# `bench/whole.sh bench/levels.drive` the opening of a level of each game, and
# `bench/whole.sh bench/dealt_levels.drive` the same opened by tapping the deck.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
script=$1
shift
paced=${SDL_RENDER_VSYNC:-0}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One turn of bare SDL: its figures line, also kept for the summary.
bare() { "$build/bare_window" 300 | grep '^sprites_' | tee -a "$work/bare"; }
middle() { sed -n 's/^sprites_p50_ms=\([0-9.]*\).*/\1/p' <<<"$1"; }
measures() { [[ $1 =~ ^(stats|measure|screen|launch)( |$) ]]; }
costs() { [[ $1 =~ \ (shown_)?wall_p50_ms= ]]; }
with_ratio() {
  awk -v bare="$2" '{ match($0, / (shown_)?wall_p50_ms=[0-9.]+/); field = substr($0, RSTART, RLENGTH)
                      sub(/.*=/, "", field); printf "%s ratio_to_bare=%.2f\n", $0, field / bare }' <<<"$1"
}

echo "$(conditions "$build/bare_window"), the game's window $([ "$paced" = 0 ] && echo "presenting at once" || echo "waiting for the refresh")"
before=$(bare)
coproc game { SDL_RENDER_VSYNC=$paced "$build/drive" --draw "$@"; }
# Copies of the pipes and the process's id outlast the coprocess, which bash forgets when it ends.
pid=$game_PID
exec {in}>&"${game[1]}" {out}<&"${game[0]}"
eval "exec ${game[1]}>&- ${game[0]}<&-"
# Prints the game's lines up to the measured command's cost line, false if the game ended first.
next_cost() {
  local line
  while IFS= read -r line <&"$out"; do
    if costs "$line"; then
      cost=$line
      return 0
    fi
    echo "$line"
  done
  return 1
}
while IFS= read -r command; do
  echo "$command" >&"$in"
  measures "$command" || continue
  next_cost || break
  whole_frames_only "$cost"
  after=$(bare)
  with_ratio "$cost bare_p50_ms=$(middle "$before")/$(middle "$after")" \
    "$(echo "($(middle "$before") + $(middle "$after")) / 2" | bc -l)"
  before=$after
done <"$script"
exec {in}>&-
cat <&"$out"
wait "$pid"
echo "bare SDL, 500 sprites, over its $(wc -l <"$work/bare") turns:" \
  "middle frame $(sed 's/.*p50_ms=\([0-9.]*\).*/\1/' "$work/bare" | spread) ms;" \
  "99th percentile $(sed 's/.*p99_ms=\([0-9.]*\).*/\1/' "$work/bare" | spread) ms;" \
  "longest $(sed 's/.*max_ms=\([0-9.]*\).*/\1/' "$work/bare" | spread) ms"
