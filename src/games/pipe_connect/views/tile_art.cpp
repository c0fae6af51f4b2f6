/*
 * Turns a pipe's path through a cell into a picture and an angle. Steps are looked up by their
 * place in `kSideSteps`, so the tables here must keep its order, and the colour and slot tables
 * must keep theirs. Corners are worked out from the two steps instead.
 */
#include "games/pipe_connect/views/tile_art.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "games/pipe_connect/levels/level_data.h"

namespace mm::pipe_connect {
namespace {

struct PipeColor {
  const char* name;
  Color tint;
};

// In the order of `kHoleSymbols`.
constexpr std::array<PipeColor, kColorCount> kColors{{
    {"red", Color::Hex(0xF02D45)},
    {"blue", Color::Hex(0x2A7BF5)},
    {"yellow", Color::Hex(0xFFD91F)},
    {"green", Color::Hex(0x3DC42E)},
    {"purple", Color::Hex(0xB04DF5)},
    {"orange", Color::Hex(0xFF8A1A)},
    {"cyan", Color::Hex(0x35E3E8)},
    {"pink", Color::Hex(0xFF8FCF)},
    {"white", Color::Hex(0xE9E6F7)},
    {"brown", Color::Hex(0xA3622F)},
}};

// By `Slot`.
constexpr std::array kSlotNames{"filled",      "hole",   "hole_left", "hole_right", "hole_top",
                                "hole_bottom", "corner", "end",       "straight"};

// These go by the side that a step leads to, in the order of `kSideSteps`.
constexpr std::array<float, 4> kEndRotations{0, 180, 90, 270};
constexpr std::array<float, 4> kStraightRotations{270, 90, 0, 180};
constexpr std::array kJoinedHoles{Slot::HoleBottom, Slot::HoleTop, Slot::HoleRight, Slot::HoleLeft};

// A step that is not in the list gives an index past its end, which the `at` calls of the callers
// reject with an exception.
size_t SideOf(Cell step) { return std::ranges::find(kSideSteps, step) - kSideSteps.begin(); }

float CornerRotation(Cell previous, Cell next) {
  // The joined sides are `next` and the reverse of `previous`. Entering by (0, -1) and leaving by
  // (1, 0) gives (1, 1), top and right, which needs no turn.
  const Cell joinedSides = next - previous;
  if (joinedSides.y > 0) return joinedSides.x > 0 ? 0 : 90;
  return joinedSides.x > 0 ? 270 : 180;
}

}  // namespace

Sprite SpriteOf(int colorIndex, Slot slot) {
  return fmt::format("pipe_connect/{}/{}", kColors.at(colorIndex).name,
                     kSlotNames[static_cast<size_t>(slot)]);
}

Color TintOf(int colorIndex) { return kColors.at(colorIndex).tint; }

PipePiece PieceFor(Cell previous, Cell next) {
  // The open end is tested first because a zero step has no side to look up.
  if (next == Cell{}) return {Slot::End, kEndRotations.at(SideOf(previous))};
  if (next == previous) return {Slot::Straight, kStraightRotations.at(SideOf(next))};
  return {Slot::Corner, CornerRotation(previous, next)};
}

Slot JoinedHoleFor(Cell stepIntoHole) { return kJoinedHoles.at(SideOf(stepIntoHole)); }

}  // namespace mm::pipe_connect
