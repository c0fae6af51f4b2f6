#!/usr/bin/env bash
# bench/screens.sh [SCRIPT...]: opens every screen by tapping, with the scripts of bench/screens, in
# a release build, and prints a table of what each costs: its opening (the tap and half a second
# after it), then two and a half seconds of its motion and rest. A script's line "# options: ..." adds to drive's options.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
drive=${DRIVE:-$root/build/release/drive}
scripts=("$@")
[ ${#scripts[@]} -gt 0 ] || scripts=("$root"/bench/screens/*.drive)

echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "| Screen | Opening: longest frame, main thread (ms) | The same by the clock (ms) | p99 once open (ms) | p99 with the opening (ms) | Draw calls | RSS (MiB) |"
echo "|---|---|---|---|---|---|---|"
for script in "${scripts[@]}"; do
  read -ra options <<<"$(sed -n 's/^# options: //p' "$script")"
  if ! log=$("$drive" "${options[@]}" <"$script" 2>&1); then
    printf '%s\nscreens: %s failed\n' "$(tail -n 20 <<<"$log")" "$script" >&2
    exit 1
  fi
  sed -n 's/^screen \([^ ]*\) open_cpu_ms=\([^ ]*\) open_wall_ms=\([^ ]*\) cpu_p99_ms=\([^ ]*\) whole_p99_ms=\([^ ]*\) draw_calls=\([^ ]*\) rss_mb=\([^ ]*\)$/| \1 | \2 | \3 | \4 | \5 | \6 | \7 |/p' <<<"$log"
  grep '^long frame\|^raster made again' <<<"$log" >&2 || true
done
