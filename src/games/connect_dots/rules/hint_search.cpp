/*
 * Finds moves by walking depth first from one dot after another through side neighbours of the
 * same colour. _longestPath holds the walk in progress and _hintPath the best one so far, and
 * Prioritize compares the two. A HintSearch holds the board and the goals by reference, so both
 * have to outlive it.
 */
#include "games/connect_dots/rules/hint_search.h"

#include <algorithm>
#include <array>

#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

constexpr size_t kSquareSize = 4;
constexpr std::array<Cell, 4> kClockwiseSteps{{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};

}  // namespace

Cells find_square_move(const Board& board) {
  for (const auto [x, y] : board.AllCells()) {
    const Cells block{{x, y}, {x - 1, y}, {x - 1, y - 1}, {x, y - 1}};
    const Dots dots = board.DotsAt(block);
    const auto matches = [&](const Dot* dot) { return dot->Is(dots.front()->match_index); };
    // Four dots are required, so a block with a dot missing cannot pass on the colour of the rest.
    if (dots.size() == kSquareSize && std::ranges::all_of(dots, matches)) return block;
  }
  return {};
}

Dots HintSearch::CheckForAvailableSquare() {
  _hintPath.clear();
  for (Dot* dot : _board.AllDots()) {
    _longestPath.clear();
    if (dot->Is(EnumTileType::Pinata) || !DFS(*dot) || !Prioritize(*dot, false)) continue;
    _hintPath = _longestPath;
    if (CheckForGoalTile(*dot)) break;
  }
  return _hintPath;
}

Dots HintSearch::CheckForLongestPath() {
  _hintPath.clear();
  for (Dot* dot : _board.AllDots()) {
    _longestPath.clear();
    if (!dot->Is(EnumTileType::Pinata)) LineDFS(*dot);
  }
  return _hintPath;
}

Dots HintSearch::SameColorNeighbors(const Dot& dot) const {
  Dots neighbors;
  for (const Cell step : kClockwiseSteps) {
    Dot* neighbor = _board.DotAt(dot.location_on_map + step);
    if (neighbor && neighbor->Is(dot.match_index)) neighbors.push_back(neighbor);
  }
  return neighbors;
}

// On success the four dots stay in _longestPath for the caller; on failure each call takes its own
// dot off again. The fourth dot has to be next to the first, which on this grid makes a 2 x 2
// block.
bool HintSearch::DFS(Dot& dot) {
  _longestPath.push_back(&dot);
  const bool full = _longestPath.size() == kSquareSize;
  for (Dot* neighbor : SameColorNeighbors(dot)) {
    if (full ? neighbor == _longestPath.front() : !Has(_longestPath, neighbor) && DFS(*neighbor)) {
      return true;
    }
  }
  _longestPath.pop_back();
  return false;
}

bool HintSearch::LineDFS(Dot& dot) {
  _longestPath.push_back(&dot);
  for (Dot* neighbor : SameColorNeighbors(dot)) {
    if (!Has(_longestPath, neighbor) && LineDFS(*neighbor)) return true;
  }
  // Reached only when no neighbour led to an accepted path. The first path accepted ends the walk
  // from this start, so other branches are not tried after it.
  if (Prioritize(dot, true)) {
    _hintPath = _longestPath;
    return true;
  }
  _longestPath.pop_back();
  return false;
}

// Whether the path being walked should replace the best one so far.
bool HintSearch::Prioritize(const Dot& dot, bool checkingForLine) const {
  const size_t length = _longestPath.size();
  const size_t best = _hintPath.size();
  // The first path of a search is accepted here, as it has at least one dot and the best has none.
  // The calls to front() below depend on that.
  if (best <= 1 && length > best) return true;
  if (CheckForGoalTile(dot) && length >= best) return true;
  if (CheckForGoalTile(*_hintPath.front())) return false;
  // A line of two in a goal colour replaces a line of six in another colour, but a single dot does
  // not.
  if (CheckForGoalTile(dot)) return !checkingForLine || length > 1;
  // Between two paths outside the goals, a tie goes to the later one.
  return length >= best;
}

bool HintSearch::CheckForGoalTile(const Dot& dot) const {
  return Has(_goals, dot.match_index, &GameGoal::TileType);
}

}  // namespace mm::connect_dots
