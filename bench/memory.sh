#!/usr/bin/env bash
# bench/memory.sh [SEEDS...]: resident memory of one run on the home after 30 levels and after 300,
# for each seed (1 to 5 unless given), from an empty data folder. Each reading is the last of five
# seconds of frames on the home drawn whole, once the pictures that it asked for have arrived. The
# journeys between them run in the same real window with the shipped files read ahead and the
# typefaces open, as in the game, but their frames are rehearsed (`rehearse` in docs/DRIVE.md):
# batched in full, making every picture that they show, and drawn into one pixel, since filling
# every pixel of three seeds' 300 levels takes the processor some eleven hours. Prints a line for
# each seed and the largest growth. Uses the release build, each seed in a window of its own; the
# seeds run side by side.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"
# Memory does not depend on pacing: presenting at once, a rehearsed level takes seconds, not tens.
export SDL_RENDER_VSYNC=0

root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/release
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(1 2 3 4 5)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run() {
  local seed=$1 log=$work/$1.log line costs=0
  # Each reading also goes to standard error as it comes, with the minutes that the seed has run.
  printf 'start\nrehearse journey 30\nstats 300\nrehearse journey 270\nstats 300\n' |
    "$build/drive" --draw --seed "$seed" --data-dir "$work/$seed" | tee "$log" |
    while IFS= read -r line; do
      [[ $line =~ \ rss_mb=([0-9.]+) ]] || continue
      echo "seed $seed, reading $((++costs)) of 2 after $((SECONDS / 60)) min: ${BASH_REMATCH[1]} MiB" >&2
    done || return 1
  whole_frames_only "$(<"$log")" || return 1
  sed -n 's/.* rss_mb=\([0-9.]*\) .*/\1/p' "$log" | paste -sd' ' |
    awk -v seed="$seed" '{printf "seed %s: %.1f MiB after 30 levels, %.1f after 300, %+.1f%%\n", seed, $1, $2, ($2 / $1 - 1) * 100}'
}
export -f run whole_frames_only
export build work
printf '%s\n' "${seeds[@]}" | xargs -P "${#seeds[@]}" -I{} bash -o pipefail -c 'run {}' "$(basename "$0")" | sort -n -k2 | tee "$work/lines"
awk '{sub(/%/, "", $NF); if (NR == 1 || $NF + 0 > most) most = $NF + 0} END {printf "largest growth: %+.1f%%\n", most}' "$work/lines"
