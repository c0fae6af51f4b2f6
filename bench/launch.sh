#!/usr/bin/env bash
# bench/launch.sh [RUNS]: the game's launch beside an empty SDL window's, in a real window, in real
# time, the two taking turns (RUNS of each, 7 unless given). The game runs under `drive
# --real-time`, which draws every frame whole and paces them as the game does. For each program
# and each pair it prints the lowest, middle and highest: exec to the first frame in which a press
# reaches PLAY, for a player three levels in; and exec to the home's first frame without the
# splash, for a player one level in, whose second-play lesson holds PLAY for two seconds by design;
# and the longest frame by the clock of each of the game's launches.
# Uses the release build.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
runs=${1:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'start\njourney 3\n' | "$build/drive" --data-dir "$work/returning" >/dev/null
printf 'start\njourney 1\n' | "$build/drive" --data-dir "$work/one_level" >/dev/null

# Exec is timed from the moment that the shell execs, to the microsecond.
bare() { EXEC_AT=$EPOCHREALTIME "$build/bare_window" | sed -n 's/^exec_ms=//p'; }
# Prints exec_ms and the longest frame; where the time of each frame over 33 ms went goes to stderr.
game() {
  local log
  log=$(printf 'launch %s\n' "$2" | EXEC_AT=$EPOCHREALTIME "$build/drive" --real-time --data-dir "$work/$1")
  grep '^long frame' <<<"$log" >&2 || true
  sed -n 's/.* wall_max_ms=\([0-9.]*\) .* exec_ms=\([0-9.]*\).*/\2 \1/p' <<<"$log"
}

for player in returning one_level; do
  end=$([ $player = returning ] && echo "" || echo home)
  : >"$work/$player.pairs"
  for _ in $(seq "$runs"); do
    echo "$(bare) $(game $player "$end")" >>"$work/$player.pairs"
  done
done

echo "$(conditions); $runs runs of each, taking turns"
describe() {
  echo "$2:"
  echo "  bare SDL window's first frame: $(cut -d' ' -f1 "$work/$1.pairs" | spread) ms"
  echo "  the game:                      $(cut -d' ' -f2 "$work/$1.pairs" | spread) ms"
  echo "  the game / bare, by pair:      $(awk '{print $2 / $1}' "$work/$1.pairs" | spread)"
  echo "  the game's longest frame:      $(cut -d' ' -f3 "$work/$1.pairs" | spread) ms"
}
describe returning "Exec to PLAY taking a tap, a player three levels in"
describe one_level "Exec to the home's first frame, a player one level in"
