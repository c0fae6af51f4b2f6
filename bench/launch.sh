#!/usr/bin/env bash
# bench/launch.sh [RUNS]: a returning player's launch beside an empty SDL window, in one run, taking
# turns. Prints each program's exec_ms (exec to the first frame, the game's with PLAY taking a tap)
# as lowest, middle and highest. Uses the release build. The player has won three levels: after one,
# the second-play lesson holds PLAY for two seconds by design, which is no cost of the launch.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-7}
build=$root/build/release
saved=$(mktemp -d)
trap 'rm -rf "$saved"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}

printf 'start\njourney 3\n' | "$build/drive" --data-dir "$saved" >/dev/null
bare=() game=()
for _ in $(seq "$runs"); do
  bare+=("$("$build/bare_window" | sed -n 's/.*exec_ms=\([0-9]*\).*/\1/p')")
  game+=("$(printf 'launch\n' | "$build/drive" --data-dir "$saved" | sed -n 's/.* exec_ms=\([0-9]*\).*/\1/p')")
done

summary() {
  sort -n | awk '{v[NR] = $1} END {printf "lowest %d, middle %d, highest %d ms\n", v[1], v[int((NR + 1) / 2)], v[NR]}'
}
echo "bare SDL window: $(printf '%s\n' "${bare[@]}" | summary)"
echo "game's home:     $(printf '%s\n' "${game[@]}" | summary)"
