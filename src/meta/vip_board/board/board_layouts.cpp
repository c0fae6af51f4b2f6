#include "meta/vip_board/board/board_layouts.h"

#include <algorithm>

namespace mm {
namespace {

using enum BoardTileWarehouse::DirectionEnum;

struct Run {
  BoardTileWarehouse::DirectionEnum direction;
  int tiles;
};

struct LayoutPlan {
  std::vector<Run> runs;
  // From the middle of the ring.
  std::vector<Vec2> decorations;
};

// Each ring closes on itself: its runs up-right match those down-left, and up-left those
// down-right. Thirty tiles each, one per spot of the shipped boards.
std::vector<LayoutPlan> Plans() {
  return {
      {{{TopRight, 9}, {TopLeft, 6}, {BottomLeft, 9}, {BottomRight, 6}},
       {{-2.4f, 0}, {0, 0.4f}, {2.4f, 0}}},
      {{{TopRight, 5},
        {TopLeft, 4},
        {TopRight, 3},
        {TopLeft, 3},
        {BottomLeft, 8},
        {BottomRight, 7}},
       {{-0.9f, -0.3f}, {0.9f, -1.2f}, {1.9f, 2.2f}}},
      {{{TopRight, 4},
        {TopLeft, 4},
        {TopRight, 4},
        {TopLeft, 3},
        {BottomLeft, 8},
        {BottomRight, 7}},
       {{-0.6f, -0.7f}, {1.4f, -1.7f}, {2.4f, 2.2f}}},
  };
}

Vec2 StepOf(BoardTileWarehouse::DirectionEnum direction) {
  switch (direction) {
    case TopRight:
      return {1, 0.5f};
    case TopLeft:
      return {-1, 0.5f};
    case BottomLeft:
      return {-1, -0.5f};
    case BottomRight:
      break;
  }
  return {1, -0.5f};
}

// The floor reaches a tile beyond the ring on every side.
Rect FloorAround(const std::vector<BoardLayout::Tile>& tiles) {
  constexpr float kMargin = 1.6f;
  Rect floor{tiles.front().position, tiles.front().position};
  for (const BoardLayout::Tile& tile : tiles) {
    floor.min = glm::min(floor.min, tile.position);
    floor.max = glm::max(floor.max, tile.position);
  }
  floor.min -= Vec2(kMargin);
  floor.max += Vec2(kMargin);
  return floor;
}

}  // namespace

BoardLayout LayoutOfBoard(int boardId) {
  if (boardId < 1 || boardId > kLayoutCount) return {};
  const LayoutPlan plan = Plans()[boardId - 1];
  BoardLayout layout;
  Vec2 at{0};
  for (const Run& run : plan.runs) {
    for (int step = 0; step < run.tiles; ++step) {
      layout.tiles.push_back({at, run.direction});
      at += StepOf(run.direction);
    }
  }
  layout.floor = FloorAround(layout.tiles);
  const Vec2 middle = layout.floor.Center();
  for (const Vec2 offset : plan.decorations)
    layout.decorations.push_back(middle + offset);
  return layout;
}

}  // namespace mm
