# Sourced by the benches that time what a player sees: without a display, the bench runs again
# under a virtual one of a phone's size, so that every window is a real x11 one, filled pixel by
# pixel by Mesa's software rasteriser where there is no graphics card.
if [ -z "${DISPLAY:-}" ] && [ "${SDL_VIDEODRIVER:-x11}" = x11 ]; then
  exec xvfb-run -a -s '-screen 0 540x960x24' "$0" "$@"
fi

# The game is measured with a sound device, as a player has one: SDL's device that plays to nothing
# still takes the music, so reading it and mixing cost what they would. Bare SDL opens no sound.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

# The figures' conditions, for their table, with what fills the window's pixels as the bare window
# given finds it.
conditions() {
  local renderer
  renderer=$("$1" | sed -n 's/^renderer=//p')
  echo "load $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores, ${SDL_VIDEODRIVER:-x11} window, ${renderer:-an unknown renderer}, $SDL_AUDIODRIVER sound"
}

# Lowest, middle and highest of the numbers on standard input.
spread() {
  sort -g | awk '{v[NR] = $1} END {if (!NR) {printf "none"; exit} printf "%.2f to %.2f, middle %.2f", v[1], v[NR], v[int((NR + 1) / 2)]}'
}

# Fails, naming the bench and the line, where a cost line of the text given says that not all its
# frames were drawn whole and presented: their times leave out the rasteriser, which is nearly all
# of a frame.
whole_frames_only() {
  local rehearsed
  rehearsed=$(grep -m1 -E ' frames=rehearsed( |$)' <<<"$1") || return 0
  echo "$(basename "$0"): frames rehearsed, not drawn whole: $rehearsed" >&2
  return 1
}
