/*
 * Maps a block's colour and mode to sprite names and to the tint of its effects, with no state of
 * its own.
 */
#include "games/column_drop/views/block_art.h"

#include <fmt/format.h>

#include <array>

namespace mm::column_drop {
namespace {

// By colour, from 1: the middle tone of each block.
constexpr std::array<uint32_t, kColorCount> kBlockColors{
    0xF0304F, 0xFF8A00, 0x86D92E, 0x5620B0, 0xFF86C8, 0x1F8F33, 0x8A5227,
    0x1D45C4, 0xA0141F, 0xD02E9E, 0x2FA8F5, 0xBDEFFF, 0x137565, 0x4FE3C6,
    0xCDEB45, 0x0E9DB3, 0xD25A12, 0xFFC0DA, 0xAD85FF, 0xFFD91F, 0x7390FF};

const char* StemOf(MODE mode) {
  switch (mode) {
    case MODE::HORIZONTAL:
    case MODE::CLEAR_HORIZONTAL:
      return "block_h";
    case MODE::VERTICAL:
      return "block_v";
    case MODE::ALL_DIR:
      return "block_hv";
    case MODE::BOMB:
      return "block_bomb";
    default:
      return "block";
  }
}

}  // namespace

std::string SpriteOf(int state, MODE mode, bool isLinked) {
  // The order matters: an obstacle ignores its mode, and a joker is named before the colour test
  // because its picture doesn't depend on a colour.
  if (state == STATE::BLOCKED) {
    return isLinked ? "column_drop/obstacle_linked" : "column_drop/obstacle";
  }
  if (mode == MODE::JOKER) return "column_drop/joker";
  // An empty name means that there is nothing to draw; BlockView hides its sprite on it, and
  // BoardView spawns no copy.
  if (!IsColor(state)) return {};
  // Colour 4 with BOMB gives "column_drop/block_bomb_4".
  return fmt::format("column_drop/{}_{}", StemOf(mode), state);
}

std::string RocketOf(int state) {
  return IsColor(state) ? fmt::format("column_drop/rocket_{}", state) : "column_drop/rocket_20";
}

Color getStateColor(int state) {
  return IsColor(state) ? Color::Hex(kBlockColors[state - 1]) : kWhite;
}

}  // namespace mm::column_drop
