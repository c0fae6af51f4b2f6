#!/usr/bin/env bash
# bench/launch.sh [RUNS] [OTHER_BUILD]: the game's launch beside an empty SDL window's, in a real
# window, in real time, the two taking turns (RUNS of each, 7 unless given). The game is the
# program that a player runs, `merrymaze`, which writes the times of its launch's frames where
# `MERRYMAZE_LAUNCH_TIMES` says and quits a second after PLAY takes a press, or after a first
# launch's onboarding chat. For each program and each pair it prints the lowest, middle and
# highest: exec to the first frame in which a press reaches PLAY, for a player three levels in;
# exec to the home's first frame without the splash, for a player one level in, whose second-play
# lesson holds PLAY for two seconds by design; and exec to the onboarding chat's first frame
# without the splash, for a player's first launch ever, from an empty data folder each time; and
# for the game, its time over bare SDL's in the same pair, with how many pairs were over 3 times,
# the clock's time of the first frame of the screen after the splash, of the launch's longest and
# of the longest in the second after its end (with the splash's unloading and the change of
# screen); each frame over 33 ms gets a line on stderr.
# Uses the release build. With OTHER_BUILD, the release build folder of another checkout, that
# game takes a turn in every pair too, with players of its own, the two games coming first in
# turn, so that a change is measured beside the code before it. An older game that cannot write
# its launch's times is timed under `drive --real-time` instead, which runs the same app in the
# same window but is a larger program with a start of its own, and says where each long frame's
# time went.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
other=${2:-}
runs=${1:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

builds=(this)
[ -n "$other" ] && builds+=(other)
build_of() { [ "$1" = this ] && echo "$build" || echo "$other"; }
for which in "${builds[@]}"; do
  printf 'start\njourney 3\n' | "$(build_of "$which")/drive" --data-dir "$work/$which.returning" >/dev/null
  printf 'start\njourney 1\n' | "$(build_of "$which")/drive" --data-dir "$work/$which.one_level" >/dev/null
done

# Exec is timed from the moment that the shell execs, to the microsecond. Bare SDL runs under the
# same `timeout` as the game, so that each pays the wrapper's exec.
bare() { EXEC_AT=$EPOCHREALTIME timeout 60 "$build/bare_window" | sed -n 's/^exec_ms=//p'; }
# An older game cannot write its launch's times.
writes_launch_times() { grep -q -a MERRYMAZE_LAUNCH_TIMES "$(build_of "$1")/merrymaze"; }

# Each prints exec to the end, the first frame of the screen after the splash, the longest frame
# and the longest in the second after the end ("-" from a drive that does not time it); a line for
# each frame over 33 ms goes to stderr. A first launch ever starts from an empty data folder.
game() {
  [ "$2" = first_ever ] && rm -rf "$work/$1.$2"
  if writes_launch_times "$1"; then game_itself "$@"; else game_under_drive "$@"; fi
}

# The game as a player runs it, in a window of the same size as drive's. Exec is timed from the
# moment that the shell execs, to the microsecond; so are the frames that it writes.
game_itself() {
  local times=$work/$1.times exec_at=$EPOCHREALTIME
  MERRYMAZE_LAUNCH_TIMES=$times timeout 60 "$(build_of "$1")/merrymaze" --size 540x960 \
    --data-dir "$work/$1.$2" || { echo "$1: the game failed, or did not quit after PLAY" >&2; return 1; }
  awk -v exec_at="$exec_at" -v end="${3:-play}" -v which="$1" '
    BEGIN { screen = end == "chat" ? " chat( |$)" : " home( |$)" }
    { wall = ($2 - $1) * 1e3 }
    !at && $0 ~ screen { shown = wall }
    !at {
      longest = wall > longest ? wall : longest
      if (wall > 33) printf "%s: long frame: %.0f ms in the launch\n", which, wall > "/dev/stderr"
      if ($0 ~ (" " end "( |$)")) { at = $2; next }
    }
    at && $1 < at + 1 {
      after = wall > after ? wall : after
      if (wall > 33) printf "%s: long frame: %.0f ms in the second after\n", which, wall > "/dev/stderr"
    }
    END {
      if (!at) { print which ": the launch did not end in its times" > "/dev/stderr"; exit 1 }
      printf "%.0f %.1f %.1f %.1f\n", (at - exec_at) * 1e3, shown, longest, after
    }' "$times"
}

# An older game, under the test driver. Where the time of each frame over 33 ms went goes to stderr.
game_under_drive() {
  local log
  log=$(printf 'launch %s\n' "$3" |
    EXEC_AT=$EPOCHREALTIME "$(build_of "$1")/drive" --real-time --data-dir "$work/$1.$2")
  whole_frames_only "$log" || return 1
  grep '^long frame' <<<"$log" | sed "s/^/$1: /" >&2 || true
  awk '/ exec_ms=/ { for (i = 1; i <= NF; ++i) { split($i, f, "="); v[f[1]] = f[2] }
                     after = v["after_wall_max_ms"] == "" ? "-" : v["after_wall_max_ms"]
                     shown = v["home_frame_ms"] == "" ? v["chat_frame_ms"] : v["home_frame_ms"]
                     print v["exec_ms"], shown, v["wall_max_ms"], after }' <<<"$log"
}

# One untimed turn of each player of each game first, so that every timed one finds the graphics
# driver's libraries and the shipped files in the page cache, and the pictures that the last
# launch's first frame asked for: the players made above ran without a real window.
bare >/dev/null
for which in "${builds[@]}"; do
  for player in returning one_level; do
    end=$([ $player = one_level ] && echo home || echo "")
    game "$which" $player "$end" >/dev/null 2>"$work/untimed" || { cat "$work/untimed" >&2; exit 1; }
  done
done

# Where each player's launch ends.
declare -A end_of=([returning]="" [one_level]=home [first_ever]=chat)
for player in returning one_level first_ever; do
  end=${end_of[$player]}
  : >"$work/$player.pairs"
  for pair in $(seq "$runs"); do
    # The two games take turns at coming first: with one always first, it came out 7 to 31 ms
    # longer in the middle than the other in five of six comparisons, whichever build it was.
    order=("${builds[@]}")
    [ $((pair % 2)) = 0 ] && [ -n "$other" ] && order=(other this)
    declare -A took=()
    line=$(bare)
    for which in "${order[@]}"; do took[$which]=$(game "$which" $player "$end"); done
    for which in "${builds[@]}"; do line="$line ${took[$which]}"; done
    echo "$line" >>"$work/$player.pairs"
  done
done

echo "$(conditions "$build/bare_window"); $runs runs of each, taking turns"
describe() {
  local screen=${3:-home}
  echo "$2:"
  echo "  bare SDL window's first frame: $(cut -d' ' -f1 "$work/$1.pairs" | spread) ms"
  local column=2
  for which in "${builds[@]}"; do
    local name=$([ "$which" = this ] && echo "the game" || echo "the other game")
    writes_launch_times "$which" || name="$name, under drive --real-time"
    echo "  $name:"
    echo "    exec to the end:            $(awk -v c=$column '{print $c}' "$work/$1.pairs" | spread) ms"
    echo "    / bare, by pair:            $(awk -v c=$column '{print $c / $1}' "$work/$1.pairs" | spread)"
    echo "    pairs over 3 times bare:    $(awk -v c=$column '$c > 3 * $1 {n++} END {print n + 0 " of " NR}' "$work/$1.pairs")"
    echo "    the $screen's first frame:     $(awk -v c=$((column + 1)) '{print $c}' "$work/$1.pairs" | spread) ms"
    echo "    the longest frame:          $(awk -v c=$((column + 2)) '{print $c}' "$work/$1.pairs" | spread) ms"
    echo "    the second after, longest:  $(awk -v c=$((column + 3)) '$c != "-" {print $c}' "$work/$1.pairs" | spread) ms"
    column=$((column + 4))
  done
}
describe returning "Exec to PLAY taking a tap, a player three levels in"
describe one_level "Exec to the home's first frame, a player one level in"
describe first_ever "Exec to the onboarding chat's first frame, a player's first launch ever" chat
