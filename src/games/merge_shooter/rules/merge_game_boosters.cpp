/*
 * Applies boosters to the board and the shooter: undoing a shot, shuffling, turning the shooter
 * into a joker, doubling the highest tile and clearing tiles from the bottom. Apart from the
 * joker, each changes the tiles, records that as a Step and then passes the same Outcome to
 * Settle. An undo or doubling that cannot apply returns an empty Outcome without settling.
 */
#include <algorithm>

#include "games/merge_shooter/rules/merge_game.h"

namespace mm::merge_shooter {

bool MergeGame::canUseUndo() const {
  // Two recorded steps are needed because UndoStep drops the last and then reads the one before
  // it.
  if (_undoTiles.empty() || _undoSteps.size() < 2 || !_shooter || _shooter->IsRocket()) {
    return false;
  }
  const auto [id, number] = _undoTiles.back();
  const std::optional<Square> square = _board.Find(id);
  // A tile that has since merged away or changed its number can no longer be taken back.
  return square && _board.TileAt(*square)->number == number;
}

Outcome MergeGame::UndoStep() {
  Outcome outcome;
  if (!canUseUndo()) return outcome;
  const int id = _undoTiles.back().first;
  _undoTiles.pop_back();
  const Square square = *_board.Find(id);
  _board.At(square).tile.reset();
  outcome.steps.push_back({.kind = StepKind::Remove, .square = square, .removed = {id}});

  const int shooterNumber = _shooter->number;
  // With steps 4, 8 and a shooter of 8, the preview and the queue's front become 8 and the shooter
  // goes back to 4.
  if (!_preview.IsRocket()) _preview.number = shooterNumber;
  _numbers.PutBack(shooterNumber);
  _undoSteps.pop_back();
  _shooter->number = _undoSteps.back();
  Settle(outcome);
  return outcome;
}

Outcome MergeGame::randomShuffle() {
  std::vector<Square> squares;
  for (const Square square : _board.TilePlaces()) {
    if (!_board.TileAt(square)->IsCamera()) squares.push_back(square);
  }
  std::ranges::sort(squares, {}, [this](Square square) { return _board.TileAt(square)->id; });

  auto differingNeighbours = [this](Square square) {
    std::vector<int> numbers;
    for (const Square next : _board.Neighbours(square)) {
      const int number = _board.TileAt(next)->number;
      if (number != _board.TileAt(square)->number) numbers.push_back(number);
    }
    return numbers;
  };
  auto contains = [](const std::vector<int>& list, int number) {
    return std::ranges::find(list, number) != list.end();
  };

  Step step{.kind = StepKind::Shuffle};
  std::vector<bool> switched(squares.size(), false);
  for (size_t i = 0; i < squares.size(); ++i) {
    for (size_t j = i + 1; j < squares.size(); ++j) {
      const int first = _board.TileAt(squares[i])->number;
      const int second = _board.TileAt(squares[j])->number;
      // Neither number may land beside its equal, so the swap itself puts no two equal numbers
      // side by side.
      if (first == second || contains(differingNeighbours(squares[i]), second) ||
          contains(differingNeighbours(squares[j]), first)) {
        continue;
      }
      if (!switched[i] && !switched[j]) {
        // Only the tiles trade places; glass and curtain belong to the slot and stay.
        std::swap(_board.At(squares[i]).tile, _board.At(squares[j]).tile);
        switched[i] = switched[j] = true;
        step.rises.push_back({_board.TileAt(squares[j])->id, squares[i], squares[j]});
        step.rises.push_back({_board.TileAt(squares[i])->id, squares[j], squares[i]});
      }
      // Only the first fitting partner counts: if either tile has already switched, this one looks
      // no further.
      break;
    }
  }
  Outcome outcome;
  outcome.steps.push_back(std::move(step));
  Settle(outcome);
  return outcome;
}

void MergeGame::activateJoker() {
  if (_shooter) *_shooter = {kJoker, TileType::Basic};
}

Outcome MergeGame::doubleHighestNum() {
  Outcome outcome;
  std::optional<Square> highest;
  for (const Square square : _board.TilePlaces()) {
    const Tile& tile = *_board.TileAt(square);
    // On a tie the tile made last wins.
    if (tile.number >= 0 && tile.number < kHighestNumber && !tile.IsCamera() &&
        (!highest || tile.number > _board.TileAt(*highest)->number ||
         (tile.number == _board.TileAt(*highest)->number &&
          tile.id > _board.TileAt(*highest)->id))) {
      highest = square;
    }
  }
  if (!highest) return outcome;
  Tile& tile = *_board.TileAt(*highest);
  tile.Grow(tile.number * 2);
  // The merge search prefers moved tiles as its start, so the doubled tile is marked as one.
  tile.moved = true;
  Step step{.kind = StepKind::Double, .tileId = tile.id, .square = *highest, .number = tile.number};
  CountGoals(step);
  outcome.steps.push_back(std::move(step));
  Settle(outcome);
  return outcome;
}

Outcome MergeGame::removeLastTiles(int count) {
  int highest = 0;
  for (const Square square : _board.TilePlaces()) {
    highest = std::max(highest, _board.TileAt(square)->number);
  }
  // A negative count means half the board's cells, rounded down: 5 columns by 7 rows give 17.
  const int limit = count < 0 ? _board.Columns() * _board.Rows() / 2 : count;
  Step step{.kind = StepKind::Remove};
  for (int row = _board.Rows() - 1; row >= 0; --row) {
    for (int column = 0; column < _board.Columns(); ++column) {
      // This leaves the row only; the rows above then stop at their first column.
      if (std::ssize(step.removed) >= limit) break;
      const Tile* tile = _board.TileAt({column, row});
      // Every tile that ties for the highest number stays.
      if (!tile || tile->IsCamera() || tile->number == highest) continue;
      step.removed.push_back(tile->id);
      _board.At({column, row}).tile.reset();
    }
  }
  Outcome outcome;
  outcome.steps.push_back(std::move(step));
  Settle(outcome);
  return outcome;
}

}  // namespace mm::merge_shooter
