#!/usr/bin/env bash
# bench/screens.sh [SCRIPT...]: opens every screen by tapping, with the scripts of bench/screens, in
# a release build, in a real window with every measured frame drawn whole (`drive --draw`), and
# prints a table of what each costs: its opening (the tap and half a second after it), then two and
# a half seconds of its motion and rest. A script's line "# options: ..." adds to drive's options.
# Bare SDL's busy frame (`tools/bare_window`) takes turns with the scripts in the same run: its middle
# frame is printed before and after the table, after each script on standard error, and at the end
# over all its turns.
set -euo pipefail
source "$(dirname "$0")/real_window.sh"

root=$(cd "$(dirname "$0")/.." && pwd)
drive=${DRIVE:-$root/build/release/drive}
bare_window=$root/build/release/bare_window
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$root"/bench/screens/*.drive)
turns=$(mktemp)
trap 'rm -f "$turns"' EXIT
bare() { "$bare_window" 300 | sed -n 's/^sprites_p50_ms=\([0-9.]*\).*/\1/p' | tee -a "$turns"; }

echo "$(conditions "$bare_window")"
echo "bare SDL, 500 sprites, middle frame: $(bare) ms"
echo "| Screen | Opening: longest frame, main thread (ms) | The same by the clock (ms) | p99 once open (ms) | p99 with the opening (ms) | Once open, by the clock: middle (ms) | longest (ms) | Draw calls | RSS (MiB) |"
echo "|---|---|---|---|---|---|---|---|---|"
for script in "${scripts[@]}"; do
  read -ra options <<<"$(sed -n 's/^# options: //p' "$script")"
  if ! log=$("$drive" --draw "${options[@]}" <"$script" 2>&1); then
    printf '%s\nscreens: %s failed\n' "$(tail -n 20 <<<"$log")" "$script" >&2
    exit 1
  fi
  whole_frames_only "$log"
  sed -n 's/^screen \([^ ]*\) open_cpu_ms=\([^ ]*\) open_wall_ms=\([^ ]*\) cpu_p99_ms=\([^ ]*\) whole_p99_ms=\([^ ]*\) shown_wall_p50_ms=\([^ ]*\) shown_wall_max_ms=\([^ ]*\) draw_calls=\([^ ]*\) rss_mb=\([^ ]*\) frames=.*$/| \1 | \2 | \3 | \4 | \5 | \6 | \7 | \8 | \9 |/p' <<<"$log"
  grep '^long frame\|^raster made again' <<<"$log" >&2 || true
  [ "$script" = "${scripts[-1]}" ] || echo "bare SDL after $(basename "$script"): $(bare) ms" >&2
done
echo "bare SDL, 500 sprites, middle frame: $(bare) ms"
echo "bare SDL, 500 sprites, middle frame over its $(wc -l <"$turns") turns: $(spread <"$turns") ms"
