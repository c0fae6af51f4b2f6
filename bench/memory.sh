#!/usr/bin/env bash
# bench/memory.sh [SEEDS...]: resident memory of one run on the home after 30 levels and after 300,
# for each seed (1 to 5 unless given), from an empty data folder. Every frame is drawn, as in the
# game, and each reading is the last of five seconds on the home, once the pictures that it asked for
# have arrived. Prints a line for each seed and the largest growth. Uses the release build; the seeds
# run side by side, for about ten minutes.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4 5)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}

run() {
  local seed=$1
  # `measure` draws the journey's frames, and prints their figures before each reading's.
  printf 'start\nmeasure journey 30\nstats 300\nmeasure journey 270\nstats 300\n' |
    "$build/drive" --seed "$seed" --data-dir "$work/$seed" | sed -n 's/.* rss_mb=\([0-9.]*\) .*/\1/p' |
    sed -n '2p;4p' | paste -sd' ' | awk -v seed="$seed" '{printf "seed %s: %.1f MiB after 30 levels, %.1f after 300, %+.1f%%\n", seed, $1, $2, ($2 / $1 - 1) * 100}'
}
export -f run
export build work
printf '%s\n' "${seeds[@]}" | xargs -P "${#seeds[@]}" -I{} bash -c 'run {}' | sort -n -k2 | tee "$work/lines"
awk '{sub(/%/, "", $NF); if (NR == 1 || $NF + 0 > most) most = $NF + 0} END {printf "largest growth: %+.1f%%\n", most}' "$work/lines"
