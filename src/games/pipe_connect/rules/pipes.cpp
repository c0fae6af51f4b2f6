/*
 * Keeps one pipe per pair and applies a drag to it cell by cell. Begin takes a pipe up,
 * movingTouchChecks grows or shortens it at its open end and may cut another, and End lets go and
 * decides whether a move is due. Help goes through the same steps, so it obeys the same rules. A
 * pipe keeps at least its starting hole.
 */
#include "games/pipe_connect/rules/pipes.h"

#include <algorithm>
#include <utility>

#include "platform/lists.h"

namespace mm::pipe_connect {
namespace {

bool AreNeighbours(Cell a, Cell b) { return Has(kSideSteps, b - a); }

// Cuts a pipe back to one of its cells.
void removeAfter(Cell cell, Cells& pipe) {
  // The cell must be in the pipe, since the iterator after it is taken unchecked.
  pipe.erase(std::ranges::find(pipe, cell) + 1, pipe.end());
}

}  // namespace

Pipes::Pipes(const Board& board) : _board(board) {
  for (int pair = 0; pair < board.getHolesLength(); ++pair) {
    tilesSelected.push_back({board.findMatchingHole(pair).front()});
  }
}

std::optional<int> Pipes::checkIfContains(Cell cell) const {
  for (int pair = 0; pair < _board.getHolesLength(); ++pair) {
    if (Has(PipeOf(pair), cell)) return pair;
  }
  return std::nullopt;
}

std::optional<int> Pipes::PairAt(Cell cell) const {
  // Holes are asked first, because the far hole of an unfinished pair is in no pipe.
  const std::optional<int> hole = _board.HoleAt(cell);
  return hole ? hole : checkIfContains(cell);
}

bool Pipes::IsComplete(int pair) const {
  // A new pipe already ends on a hole, its own, so the length has to be checked too.
  return PipeOf(pair).size() > 1 && _board.HoleAt(PipeOf(pair).back());
}

bool Pipes::AreAllComplete() const {
  for (int pair = 0; pair < _board.getHolesLength(); ++pair) {
    if (!IsComplete(pair)) return false;
  }
  return true;
}

Cells Pipes::EmptySpots() const {
  Cells spots;
  std::ranges::copy_if(_board.Tiles(), std::back_inserter(spots),
                       [this](Cell cell) { return !PairAt(cell); });
  return spots;
}

bool Pipes::checkIfConnectedOnPath(int pair) const {
  return IsComplete(pair) &&
         std::ranges::is_permutation(PipeOf(pair), _board.getPathFromIndex(pair));
}

std::optional<int> Pipes::findNextUnconnected() const {
  for (int pair = 0; pair < _board.getHolesLength(); ++pair) {
    if (!_board.getPathFromIndex(pair).empty() && !checkIfConnectedOnPath(pair)) return pair;
  }
  return std::nullopt;
}

void Pipes::Begin(Cell cell) {
  currIndex = PairAt(cell).value();
  Cells& pipe = tilesSelected[*currIndex];
  // Elsewhere on a pipe nothing is cut, and drawing goes on from its open end.
  if (_board.HoleAt(cell)) pipe = {cell};
  startCount = pipe.size();
}

Pipes::Step Pipes::movingTouchChecks(Cell cell) {
  if (!currIndex || IsComplete(*currIndex)) return Step::None;
  Cells& pipe = tilesSelected[*currIndex];
  if (!_board.HasTile(cell) || !AreNeighbours(pipe.back(), cell)) return Step::None;
  // A cell without a hole passes as the pair's own; another pair's hole is refused. That also
  // keeps the first cell of a crossed pipe out of reach, so a cut cannot empty it.
  if (_board.HoleAt(cell).value_or(*currIndex) != *currIndex) return Step::None;

  const std::optional<int> holder = checkIfContains(cell);
  if (holder == currIndex) {
    removeAfter(cell, pipe);
    return Step::Shortened;
  }
  pipe.push_back(cell);
  if (!holder) return Step::Grew;

  Cells& crossed = tilesSelected[*holder];
  const bool wasItsEnd = crossed.back() == cell;
  removeAfter(cell, crossed);
  // The crossed cell now belongs to the current pipe. A pipe of five cells entered at its third
  // keeps two.
  crossed.pop_back();
  return wasItsEnd ? Step::Grew : Step::CutAcross;
}

Pipes::Release Pipes::End() {
  const int pair = std::exchange(currIndex, std::nullopt).value();
  const bool lengthChanged = PipeOf(pair).size() != startCount;
  // Drawing from hole to 4 cells counts. Taking the same pipe up again and stretching it to 6 does
  // not, unless another pair's change was counted between; completing it costs a move either way.
  const bool continuesLastMove = startCount != 1 && pair == previousIndex;
  const bool isCounted = lengthChanged && !continuesLastMove;
  if (isCounted) previousIndex = pair;
  return {.pair = pair, .costsMove = isCounted || IsComplete(pair), .lengthChanged = lengthChanged};
}

bool Pipes::helpConnect(int pair) {
  Cells route = _board.getPathFromIndex(pair);
  // The pair must have a stored solution. It is turned round if the pipe starts at the other hole.
  if (route.front() != PipeOf(pair).front()) std::ranges::reverse(route);

  Begin(route.front());
  bool hasCut = false;
  for (const Cell cell : route) {
    // `|=` still offers the cell after a cut, where `||` could skip the call. The first cell is
    // the pipe's own end, so it gives None.
    hasCut |= movingTouchChecks(cell) == Step::CutAcross;
  }
  return hasCut;
}

}  // namespace mm::pipe_connect
