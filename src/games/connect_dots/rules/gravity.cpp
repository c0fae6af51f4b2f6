/*
 * Closes the gaps in the board by moving dots down and topping up with spare ones, whose colours a
 * Palette draws. FallingTiles fills one gap at a time, from the same column first and from the
 * spare lists second, and takes dots out of the Refill and the board's OldGiftsList as it goes.
 * DotsUnderGaps has to run before it, while the gaps are still open.
 */
#include "games/connect_dots/rules/gravity.h"

#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

constexpr int kPercent = 100;

bool IsGap(const Board& board, Cell cell) {
  return !board.At(cell).dotObject && !board.At(cell).excluded;
}

// Excluded cells do not stop the scan, so a dot can fall past them.
Dot* FirstDotAbove(const Board& board, Cell cell) {
  for (; board.Contains(cell); ++cell.y) {
    if (Dot* dot = board.DotAt(cell)) return dot;
  }
  return nullptr;
}

Dot* TakeSpareDot(Board& board, Refill& refill) {
  Dot* dot = nullptr;
  if (!refill.reUseBlocks.empty()) {
    dot = refill.reUseBlocks.back();
    refill.reUseBlocks.pop_back();
  } else if (!board.OldGiftsList.empty()) {
    dot = board.OldGiftsList.front();
    board.OldGiftsList.erase(board.OldGiftsList.begin());
  }
  return dot;
}

}  // namespace

void Palette::RetireFinishedPinatas(const Goals& goals) {
  // RemainingOf also gives 0 when there is no pinata goal at all, which retires them too.
  if (RemainingOf(goals, EnumTileType::Pinata) == 0) std::erase(colorsInUse, EnumTileType::Pinata);
}

std::vector<EnumTileType> Palette::WeightedColors() const {
  if (!Has(colorsInUse, EnumTileType::Pinata)) return tilesInUse;

  // The pinata's own entry makes the divisor at least 1 here. With PinataChance 10 and four types,
  // each colour gets 90 / 4 = 22 entries beside 10 pinatas.
  const int colorWeight = (kPercent - PinataChance) / static_cast<int>(colorsInUse.size());
  std::vector<EnumTileType> weighted;
  for (const EnumTileType type : colorsInUse) {
    weighted.insert(weighted.end(), type == EnumTileType::Pinata ? PinataChance : colorWeight,
                    type);
  }
  return weighted.empty() ? tilesInUse : weighted;
}

EnumTileType Palette::Draw(Random& rng, std::optional<EnumTileType> avoid) const {
  const EnumTileType drawn = rng.Pick(WeightedColors());
  // An unset `avoid` equals no type, so the first draw then stands.
  if (drawn != avoid) return drawn;

  std::vector<EnumTileType> others = tilesInUse;
  std::erase(others, drawn);
  return others.empty() ? drawn : rng.Pick(others);
}

std::vector<Fall> FallingTiles(Board& board, Refill& refill, const Palette& palette, Random& rng) {
  std::vector<Fall> falls;
  // A dot that moves down opens a gap at its old cell, so the lower cells of a column have to come
  // before the higher ones, or that gap would stay.
  for (const Cell cell : board.AllCells()) {
    if (!IsGap(board, cell)) continue;

    if (Dot* above = FirstDotAbove(board, cell)) {
      board.Empty(above->location_on_map);
      board.Place(*above, cell);
      falls.push_back({above, false});
    } else if (Dot* spare = TakeSpareDot(board, refill)) {
      spare->Reuse(palette.Draw(rng, refill.avoid));
      board.Place(*spare, cell);
      falls.push_back({spare, true});
    }
  }
  return falls;
}

Dots DotsUnderGaps(const Board& board) {
  Dots dots;
  for (int x = 0; x < board.Columns(); ++x) {
    for (int y = 0; y < board.Rows(); ++y) {
      if (!IsGap(board, {x, y})) continue;
      if (Dot* below = board.DotAt({x, y - 1})) dots.push_back(below);
      break;
    }
  }
  return dots;
}

}  // namespace mm::connect_dots
