/*
 * Tests whether the board has a play and, if it has none, rearranges the movable dots. Both the
 * test and the last resort work from the same list of neighbouring pairs.
 */
#include "games/connect_dots/rules/shuffle.h"

#include <algorithm>
#include <utility>

namespace mm::connect_dots {
namespace {

constexpr int kMaxShufflePasses = 100;

bool IsMovable(const Dot* dot) { return dot && !dot->Is(EnumTileType::Pinata); }

// Every chainable dot with each of its chainable neighbours.
std::vector<std::pair<Dot*, Dot*>> NeighbourPairs(const Board& board) {
  std::vector<std::pair<Dot*, Dot*>> pairs;
  for (Dot* dot : board.AllDots()) {
    if (!IsMovable(dot)) continue;
    for (const Cell step : kSideSteps) {
      Dot* neighbour = board.DotAt(dot->location_on_map + step);
      if (IsMovable(neighbour)) pairs.emplace_back(dot, neighbour);
    }
  }
  return pairs;
}

}  // namespace

bool are_plays_available(const Board& board) {
  return std::ranges::any_of(NeighbourPairs(board), [](const auto& pair) {
    // Each pair is listed from both ends, so looking for multicolour on the second dot alone is
    // enough.
    return pair.first->match_index == pair.second->match_index || pair.second->isMulticolor;
  });
}

void ShuffleTiles(Board& board, Random& rng) {
  const Cells cells = board.AllCells();
  // With 5 cells, index 4 first trades with one of 0 to 4, then 3 with one of 0 to 3. A trade that
  // involves a hole or a pinata is dropped.
  for (int last = static_cast<int>(cells.size()) - 1; last > 0; --last) {
    const Cell here = cells[last];
    const Cell there = cells[rng.Range(0, last + 1)];
    Dot* first = board.DotAt(here);
    Dot* second = board.DotAt(there);
    if (!IsMovable(first) || !IsMovable(second)) continue;
    board.Place(*first, there);
    board.Place(*second, here);
  }
}

void ShuffleUntilPlayable(Board& board, Random& rng) {
  for (int pass = 0; pass < kMaxShufflePasses; ++pass) {
    ShuffleTiles(board, rng);
    if (are_plays_available(board)) return;
  }
  // Reached after 100 passes without a play. With no movable neighbours there is nothing to
  // recolour.
  if (const auto pairs = NeighbourPairs(board); !pairs.empty()) {
    const auto [model, copy] = rng.Pick(pairs);
    copy->SetMatchIndex(model->match_index);
  }
}

}  // namespace mm::connect_dots
