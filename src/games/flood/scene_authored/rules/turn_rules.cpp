/*
 * Keeps the player's shape as a list of cells in the order they joined, and changes it by flooding
 * from its edge. SetInitialShape must run first: it fills the list and records the start colour.
 * Each real change then pushes one snapshot, one shape size and one colour, and undoMove takes one
 * of each back. Bombs live on the tiles; they tick on a player's move and go out once the shape
 * covers them.
 */
#include "games/flood/scene_authored/rules/turn_rules.h"

#include <algorithm>

#include "games/flood/common/flood_fill.h"

namespace mm::flood::scene_authored {
namespace {

// Rows count from the top: right, left, down, up.
constexpr StepOrder kFloodSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
// The start shape reaches out right, down, left and up from each start cell.
constexpr StepOrder kStartSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
// Without start cells it reaches only right and down from its first tile.
constexpr std::array<Cell, 2> kDefaultStartSteps{{{1, 0}, {0, 1}}};

// The booster's two changes are undone without giving moves back.
constexpr int kBoosterChanges = 2;

}  // namespace

// Marking the tile and listing its cell belong together: the mark keeps a flood from taking the
// tile twice, and the list gives undo its order.
void TurnRules::addToMarked(Cell cell) {
  _board.At(cell).marked = true;
  _markedLocations.push_back(cell);
  if (_board.At(cell).tileLock) unlockLock(cell);
}

// A chain that leaves the board, or that runs round in a loop, opens nothing.
void TurnRules::unlockLock(Cell lock) {
  // A chain that visits no tile twice cannot have more links than the board has tiles, so this
  // bound ends a loop.
  const size_t longestChain = _board.ColumnOrder().size();
  std::optional<Cell> next = _board.At(lock).lockObject;
  for (size_t steps = 0; next && _board.HasTile(*next) && steps < longestChain; ++steps) {
    Tile& tile = _board.At(*next);
    if (!tile.tileLock) {
      tile.active = true;
      return;
    }
    next = tile.lockObject;
  }
}

// HasTile comes first because floods start from neighbours that may be holes or off the board, and
// At does not check.
bool TurnRules::Joins(Cell cell, int color) const {
  if (!_board.HasTile(cell)) return false;
  const Tile& tile = _board.At(cell);
  return !tile.marked && tile.tileIndex == color && tile.active;
}

void TurnRules::FloodFrom(Cell cell, int color) {
  flood::FloodFrom(
      cell, [&](Cell c) { return Joins(c, color); }, [&](Cell c) { addToMarked(c); }, kFloodSteps);
}

std::vector<Cell> TurnRules::SetInitialShape(std::span<const Cell> cells) {
  std::optional<int> color;
  for (const Cell cell : cells) {
    if (!_board.HasTile(cell)) continue;
    // The first start cell on the board sets the colour. Later ones join whatever their own colour
    // is, but flood with this one.
    if (!color) color = _board.At(cell).tileIndex;
    // An earlier flood may have reached this start cell already; adding it again would list it
    // twice.
    if (_board.At(cell).marked) continue;
    addToMarked(cell);
    for (const Cell step : kStartSteps) {
      FloodFrom(cell + step, *color);
    }
  }
  // No start cell was on the board. This needs a board with at least one tile.
  if (!color) {
    const Cell first = _board.ColumnOrder().front();
    color = _board.At(first).tileIndex;
    addToMarked(first);
    for (const Cell step : kDefaultStartSteps) {
      FloodFrom(first + step, *color);
    }
  }
  // Start cells of another colour take on the shape's, since the rest of the class treats the
  // shape as one colour.
  for (const Cell cell : _markedLocations) {
    _board.At(cell).tileIndex = *color;
  }
  // Puts the start colour at the bottom of the colour history. Undoing the first move reads it
  // back, so that history never runs empty.
  changeMarkedColor(*color, true);
  return DefuseUnderShape();
}

ChangeResult TurnRules::ChangeMarked(int tileIndex, bool changeMoves) {
  ChangeResult result;
  // Returns before anything is pushed, so choosing the current colour leaves no step to undo.
  if (tileIndex == _currSelected) return result;
  result.changed = true;

  const size_t sizeBefore = _markedLocations.size();
  // The snapshot has to be taken before the recolouring below, or undo would bring back the new
  // colour.
  _undoStates.push_back(_board.Colors());
  _sizeUndo.push_back(static_cast<int>(sizeBefore));
  for (const Cell cell : _markedLocations) {
    _board.At(cell).tileIndex = tileIndex;
  }
  // The shape grows while this runs; every tile that joins floods on in its turn.
  for (size_t k = 0; k < _markedLocations.size(); ++k) {
    for (const Cell step : kFloodSteps) {
      FloodFrom(_markedLocations[k] + step, tileIndex);
    }
  }
  // New cells are appended, so those past the old size are the ones absorbed: from 4 cells to 7,
  // entries 4, 5 and 6.
  result.absorbed.assign(_markedLocations.begin() + static_cast<std::ptrdiff_t>(sizeBefore),
                         _markedLocations.end());
  changeMarkedColor(tileIndex, true);
  if (changeMoves) {
    // The countdown comes before the defusing, so a bomb at 1 explodes even if this move covers
    // it. One at 3 that gets covered falls to 2 and is reported as both ticked and defused.
    result.ticked = CountDownBombs(result.exploded);
    // A player's move ends the booster state, so undoing it gives the move back.
    _lastMoveBooster = false;
  }
  if (!result.absorbed.empty()) result.defused = DefuseUnderShape();
  return result;
}

void TurnRules::changeMarkedColor(int color, bool addToHistory) {
  if (color == _currSelected) return;
  if (addToHistory) _previewUndo.push_back(color);
  _currSelected = color;
}

std::vector<Cell> TurnRules::CountDownBombs(std::vector<Cell>& exploded) {
  std::vector<Cell> ticked;
  for (const Cell cell : _board.ColumnOrder()) {
    BombCounter& bomb = _board.At(cell).bomb;
    if (!bomb.IsLive()) continue;
    ticked.push_back(cell);
    if (--bomb.amount == 0) {
      exploded.push_back(cell);
      // An exploded bomb is set to none rather than left at 0; its start value stays for
      // RestoreBombs.
      bomb.amount = BombCounter::kNone;
    }
  }
  return ticked;
}

// Clears the counter but keeps the start value, so that a play-on can bring back a covered bomb.
std::vector<Cell> TurnRules::DefuseUnderShape() {
  std::vector<Cell> defused;
  for (const Cell cell : _markedLocations) {
    BombCounter& bomb = _board.At(cell).bomb;
    if (!bomb.IsLive()) continue;
    bomb.amount = BombCounter::kNone;
    defused.push_back(cell);
  }
  return defused;
}

std::optional<UndoResult> TurnRules::undoMove() {
  if (_undoStates.empty()) return std::nullopt;
  const Board::Snapshot snapshot = std::move(_undoStates.back());
  _undoStates.pop_back();

  for (const Cell cell : _board.ColumnOrder()) {
    Tile& tile = _board.At(cell);
    if (tile.active) tile.tileIndex = snapshot[cell.x][cell.y];
  }
  UndoResult result;
  if (_lastMoveBooster) {
    // The count starts at 2: the first undo leaves 1 and the second reaches 0 and ends the booster
    // state. Neither refunds a move, but the undo after them does.
    if (--_undoCount <= 0) {
      _lastMoveBooster = false;
      _undoCount = -1;
    }
  } else {
    result.refundsMove = true;
  }

  // Drops the colour being undone, so that the back of the history is the one before it.
  _previewUndo.pop_back();
  for (const Cell cell : _board.ColumnOrder()) {
    BombCounter& bomb = _board.At(cell).bomb;
    if (!bomb.IsLive()) continue;
    ++bomb.amount;
    result.raised.push_back(cell);
  }
  changeMarkedColor(_previewUndo.back(), false);

  // The newest cells sit at the end, so cutting back to the stored size removes just what the move
  // added. They are reported last joined first.
  while (std::ssize(_markedLocations) > _sizeUndo.back()) {
    _board.At(_markedLocations.back()).marked = false;
    result.unmarked.push_back(_markedLocations.back());
    _markedLocations.pop_back();
  }
  // Reads the colour from a tile that stays in the shape, which works because the snapshot has
  // been put back and the start shape is never removed.
  _currSelected = _board.At(_markedLocations.back()).tileIndex;
  _sizeUndo.pop_back();
  // After RestoreBombs a bomb under the shape can be live again; this puts out those that the
  // smaller shape still covers.
  DefuseUnderShape();
  return result;
}

std::optional<int> TurnRules::NextBoosterColor() const {
  const BorderingBoard bordering{
      .isOpen = [this](Cell cell) { return _board.HasTile(cell); },
      .inShape = [this](Cell cell) { return _board.At(cell).marked; },
      .colorAt = [this](Cell cell) { return _board.At(cell).tileIndex; },
  };
  // All of the shape has one colour, so its first cell will do. The shape must not be empty.
  const int shapeColor = _board.At(_markedLocations.front()).tileIndex;
  return BestBorderingColor(_markedLocations, shapeColor, bordering, kFloodSteps);
}

// Call it before the booster's two changes, and make those with changeMoves false, since a
// player's move clears the flag.
void TurnRules::StartBoosterChange() {
  _lastMoveBooster = true;
  _undoCount = kBoosterChanges;
}

std::vector<Cell> TurnRules::RestoreBombs() {
  std::vector<Cell> restored;
  for (const Cell cell : _board.ColumnOrder()) {
    BombCounter& bomb = _board.At(cell).bomb;
    // A tile that never had a bomb has a start of -1 and is passed over.
    if (bomb.start <= 0) continue;
    bomb.amount = bomb.start;
    restored.push_back(cell);
  }
  return restored;
}

// Plays the change on a full copy, undo history included, so the real stage keeps its state. The
// current colour gives 0.
int TurnRules::GainOf(int tileIndex) const {
  TurnRules trial = *this;
  return static_cast<int>(trial.ChangeMarked(tileIndex, false).absorbed.size());
}

bool TurnRules::checkWin() const {
  const std::vector<Cell> tiles = _board.ColumnOrder();
  const int color = _board.At(tiles.front()).tileIndex;
  return std::ranges::all_of(tiles, [&](Cell cell) {
    const Tile& tile = _board.At(cell);
    return !tile.active || tile.tileIndex == color;
  });
}

// Compares with the current colour and not with the marks; the result is empty once no tile
// differs from it.
std::optional<int> TurnRules::HintColor() const {
  for (const Cell cell : _board.RowOrder()) {
    if (_board.At(cell).tileIndex != _currSelected) return _board.At(cell).tileIndex;
  }
  return std::nullopt;
}

}  // namespace mm::flood::scene_authored
