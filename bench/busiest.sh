#!/usr/bin/env bash
# bench/busiest.sh [GAME_ID[:LEVEL,LEVEL...]...]: finds each game's busiest board in play, the one
# that `figures.drive` should measure. Every shipped level of each game named (of every game without
# arguments; `drive`'s `levels` lists them), or only the levels given after its id, is opened from
# the home of a player three levels in and its bot makes a few moves (MOVES, 12 by default, fewer
# where the level ends first), drawn whole in a real window presenting at once, as `bench/whole.sh`
# runs the game. It prints a line for each level with the figures that a frame's cost comes from on
# a software rasteriser: the middle frame by the clock, the pixels filled in windows' worth (the
# same at any load, so the first to rank by on a shared machine) and update and batching at the
# 99th percentile; and the longest frame by the clock of the level's opening from the home (the
# home's frame, the one that builds the level and the one after, as `figures.drive`'s `measure
# level` times them), once a second of the home rehearsed has made its pictures, as a player's home
# has them before the tap. Last, for each game, its three highest levels by each of those.
# The games run side by side, JOBS at a time (2 by default), each in its own `drive`; all 508
# levels took 42 minutes with JOBS=4 on a shared machine. The clock's figures stretch with the load
# and drift over a long run, so before trusting an order by the clock, look at the top few in turns
# (`JOBS=1 bench/busiest.sh 6:27,42,45 6:27,42,45`), then played to a win beside bare SDL as
# `figures.drive` plays them (`bench/whole.sh` with the same lines; after about a dozen wins the
# stars pay for the whole first party, and from then on the lesson that points at the tasks holds
# the home, so that every `launch` fails at PLAY).
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
moves=${MOVES:-12}
jobs=${JOBS:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# "GAME_ID LEVEL" for each level to look at, from the arguments or from every shipped level.
levels_to_survey() {
  if [ $# = 0 ]; then
    printf 'levels\n' | "$build/drive" |
      sed -n 's/^game=\([0-9]*\) first=\([0-9]*\) last=\([0-9]*\)$/\1 \2 \3/p' |
      while read -r game first last; do seq -f "$game %g" "$first" "$last"; done
    return
  fi
  local argument game
  for argument in "$@"; do
    game=${argument%%:*}
    if [ "$game" = "$argument" ]; then
      levels_to_survey | awk -v game="$game" '$1 == game'
    else
      tr ',' '\n' <<<"${argument#*:}" | sed "s/^/$game /"
    fi
  done
}

# The drive script for one game's levels, "GAME_ID LEVEL" a line on standard input.
survey_script() {
  printf 'start\njourney 3\n'
  while read -r game level; do
    printf 'restart\nuntil PlayDeck\nrehearse wait 1\nmeasure level %s %s\nmeasure moves %s\n' \
      "$game" "$level" "$moves"
  done
}

# One game's levels, a line of figures each, in the order of the file given: each level's cost
# lines are its opening's and then its moves'.
survey_game() {
  local list=$1
  survey_script <"$list" | SDL_RENDER_VSYNC=0 "$build/drive" --draw |
    awk -v list="$list" '
      / frames=rehearsed( |$)/ { print "busiest: frames rehearsed, not drawn whole: " $0 >"/dev/stderr"
                                 exit 1 }
      / wall_p50_ms=/ && !opening { opening = "-"
           for (i = 1; i <= NF; ++i) if ($i ~ /^wall_max_ms=/) { split($i, v, "="); opening = v[2] }
           next }
      / wall_p50_ms=/ { getline level <list; split(level, at, " ")
           printf "game=%s level=%s", at[1], at[2]
           for (i = 1; i <= NF; ++i) if ($i ~ /^(wall_p50_ms|filled_windows|cpu_p99_ms)=/)
             printf " %s", $i
           printf " opening_wall_max_ms=%s\n", opening; opening = ""; fflush() }'
}

echo "$(conditions "$build/bare_window"), $moves moves a level, $jobs games at a time"
levels_to_survey "$@" >"$work/all"
for game in $(cut -d' ' -f1 "$work/all" | sort -un); do
  awk -v game="$game" '$1 == game' "$work/all" >"$work/levels_$game"
done
printf '%s\n' "$work"/levels_* | xargs -P "$jobs" -I{} bash -c "set -o pipefail; $(declare -f survey_script survey_game)
  moves=$moves build=$build survey_game {} >{}.out"
cat "$work"/levels_*.out | sort -t= -k2,2n -k3,3n | tee "$work/figures"

# Each game's three highest levels by one figure.
highest() {
  awk -v field="$1" '{ for (i = 1; i <= NF; ++i) if ($i ~ "^" field "=") { split($i, v, "="); print $1, $2, v[2] } }' \
    "$work/figures" | sort -k1,1V -k3,3gr |
    awk -v field="$1" '{ n[$1]++; if (n[$1] <= 3) top[$1] = top[$1] " " $2 "(" $3 ")" }
      END { for (g in top) print g, "highest " field ":" top[g] }' | sort -V
}
for figure in filled_windows wall_p50_ms cpu_p99_ms opening_wall_max_ms; do highest "$figure"; done | sort -s -V -k1,1
