/*
 * Makes random choices in one common way: gather the candidates, strike out those that are not
 * allowed, then draw from the rest. Filtering before the draw keeps a forbidden cell from using up
 * one of the picks. The board is only read; acting on the chosen dots or cells is left to the
 * caller.
 */
#include "games/connect_dots/rules/random_cells.h"

#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

Dots PlainDots(const Board& board) {
  Dots dots = board.AllDots();
  std::erase_if(dots, [](const Dot* dot) { return !IsPlainColor(dot->OwnType()); });
  return dots;
}

// Shuffling a copy and keeping its front picks no list entry twice and leaves the caller's order
// alone. A list shorter than `count` comes back whole.
Dots Sample(Dots dots, Random& rng, int count) {
  rng.Shuffle(dots);
  if (std::ssize(dots) > count) dots.resize(count);
  return dots;
}

}  // namespace

Dots GetRandomTiles(const Board& board, Random& rng, int count, const Cells& taken) {
  Dots dots = PlainDots(board);
  std::erase_if(dots, [&](const Dot* dot) { return Has(taken, dot->location_on_map); });
  return Sample(dots, rng, count);
}

// `taken` comes by value, so the cells of firecrackers can be added without changing the caller's
// list.
Dot* PickGiftBoxPlace(const Board& board, Random& rng, Cells taken) {
  for (const Dot* dot : board.AllDots()) {
    if (dot->isRocket()) taken.push_back(dot->location_on_map);
  }
  const Dots place = GetRandomTiles(board, rng, 1, taken);
  return place.empty() ? nullptr : place.front();
}

std::optional<Cell> GetRandomTileForCharge(const Board& board, Random& rng, Cells interior,
                                           const Cells& otherCharges) {
  std::erase_if(interior, [&](Cell cell) { return board.FixtureAt(cell) != nullptr; });
  for (const Cell charge : otherCharges) {
    const Cells around = TileSensor::Surrounding(board, charge);
    // Surrounding lists the charge's own cell only if a dot stands on it, so that cell is compared
    // separately.
    std::erase_if(interior, [&](Cell cell) { return cell == charge || Has(around, cell); });
  }
  if (interior.empty()) return std::nullopt;
  return rng.Pick(interior);
}

Cells PickFirecrackerTargets(const Board& board, Random& rng, bool camerasWanted) {
  Dots candidates = board.AllDots();
  std::erase_if(candidates, [](const Dot* dot) { return dot->Is(EnumTileType::Pinata); });
  if (camerasWanted) {
    candidates.insert(candidates.end(), board.CameraList.begin(), board.CameraList.end());
  }
  candidates.insert(candidates.end(), board.GiftList.begin(), board.GiftList.end());
  // Dots, cameras and gift boxes go into one draw, so the kinds share the five places by chance
  // and none has places reserved.
  return CellsOf(Sample(candidates, rng, kFirecrackerBoosterTargets));
}

Cells PickColorToRemove(const Board& board, Random& rng) {
  Dots dots = PlainDots(board);
  // Without plain dots there would be no colour to pick from below.
  if (dots.empty()) return {};

  std::vector<EnumTileType> colors;
  for (const Dot* dot : dots) {
    // Each colour is listed once, so twelve yellow dots and a single red one give both colours the
    // same chance.
    AddOnce(colors, dot->match_index);
  }
  const EnumTileType color = rng.Pick(colors);
  std::erase_if(dots, [&](const Dot* dot) { return !dot->Is(color); });
  return CellsOf(dots);
}

}  // namespace mm::connect_dots
