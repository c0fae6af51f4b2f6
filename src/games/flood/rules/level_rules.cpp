/*
 * Runs one level: builds the grid, floods the shape, counts the moves and decides the win, the
 * loss and undo. A tap saves a snapshot, recolours the shape, floods from it and then spends the
 * move. Tiles that a flood brings in pass through AddTileToMarkedShape, which runs the features
 * and the win test, so the level can end in the middle of a flood. The shape is kept twice, as the
 * list `_markedTiles` and as Marked modifiers: membership is read from the list and the win from
 * the modifiers, so both must change together.
 */
#include "games/flood/rules/level_rules.h"

#include <algorithm>
#include <array>

#include "games/flood/common/flood_fill.h"

namespace mm::flood {
namespace {

// The starting shape floods right, up, left and down from each marked tile; a level without one
// starts from its first tile and floods only right and up.
constexpr std::array<Cell, 4> kStartSteps{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};
constexpr std::array<Cell, 2> kDefaultStartSteps{{{1, 0}, {0, 1}}};

constexpr std::string_view kColorConnectSound = "ColorConnect";

// A painter's last effect is judged after the count went down; the counter's own report comes
// while the model still holds the move that it spends.
constexpr int kMovesBelowWhichTheCounterLoses = 2;
constexpr int kMovesBelowWhichAnEffectLoses = 1;

}  // namespace

LevelRules::LevelRules(LevelPlayerData& level, const TileLibrary& library, RulesHost& host,
                       Features features)
    : _level(level), _library(library), _host(host), _features(features) {
  BuildBoard();
}

void LevelRules::BuildBoard() {
  const Cell size = _level.GridSize;
  // Negative sizes count as 0, since a negative value cast to size_t would ask for a huge grid.
  _grid.assign(static_cast<size_t>(std::max(size.x, 0)) * std::max(size.y, 0), {});
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      // The grid keeps pointers into the level's own tiles, so these must stay in place while the
      // rules live. UndoMove copies values back into the same tiles and so keeps the pointers
      // valid.
      TilePlayerData* model = _level.GetTile({x, y});
      if (!model) continue;
      _grid[x * size.y + y] = {.model = model, .colorIndex = _library.GetIndexByName(model->Name)};
      _cells.push_back({x, y});
    }
  }
}

BoardTile* LevelRules::GetTile(Cell position) {
  if (!_level.Contains(position)) return nullptr;
  // The grid runs column by column, as BuildBoard fills it: on a board 5 high the cell (2, 3) is
  // at 2 * 5 + 3 = 13.
  BoardTile& tile = _grid[position.x * _level.GridSize.y + position.y];
  return tile.model ? &tile : nullptr;
}

const BoardTile* LevelRules::GetTile(Cell position) const {
  return const_cast<LevelRules*>(this)->GetTile(position);
}

int LevelRules::ShapeColor() const {
  return _markedTiles.empty() ? -1 : GetTile(_markedTiles.front())->colorIndex;
}

bool LevelRules::InShape(Cell position) const {
  return std::ranges::find(_markedTiles, position) != _markedTiles.end();
}

void LevelRules::StartShapeAt(Cell position, int color, std::span<const Cell> steps) {
  // The cell joins before its neighbours are tested, so the flood finds it in the shape and does
  // not add it again.
  AddTileToMarkedShape(position);
  for (const Cell step : steps) {
    CheckNeighbours(position + step, color);
  }
}

void LevelRules::SetInitialShape() {
  std::vector<Cell> marked;
  for (const TilePlayerData& tile : _level.Tiles()) {
    if (tile.HasMarkedModifier()) marked.push_back(tile.Position);
  }
  int color = -1;
  for (const Cell position : marked) {
    // A marked tile that an earlier one flooded into is in the shape already.
    if (!IsTileOnBoard(position) || InShape(position)) continue;
    // The first marked tile sets the colour for all. If it is red and a later one is blue, the
    // flood from the blue one still takes in red tiles, and the blue one turns red below.
    if (_markedTiles.empty()) color = GetTile(position)->colorIndex;
    StartShapeAt(position, color, kStartSteps);
  }
  if (!_markedTiles.empty()) {
    for (const Cell cell : std::vector(_markedTiles)) {
      SetIndex(cell, color);
    }
    UpdatePickableTilesState(color);
    return;
  }
  if (_cells.empty()) return;
  const Cell first = _cells.front();
  color = GetTile(first)->colorIndex;
  StartShapeAt(first, color, kDefaultStartSteps);
  UpdatePickableTilesState(color);
}

LevelRules::TapResult LevelRules::Tap(Cell position) {
  const BoardTile* tile = GetTile(position);
  // An ended level, an empty cell and an unclickable tile are ignored in the same way as a lack of
  // moves.
  if (_host.IsLevelEnded() || _level.MoveCount < 1 || !tile || !tile->clickable)
    return TapResult::Ignored;
  const bool tutorialAllows =
      !_features.tutorial || _features.tutorial->IsTileFreeOfTutorialLock(position);
  if (tile->IsMarked() || !tutorialAllows) return TapResult::Refused;
  AddTilesOfTheColorToMarkedShapeAndRecolorIt(tile->colorIndex, true);
  // The move is spent after the flood, so a last move that completes the board wins first;
  // FinishLevel then ignores the loss that the counter reports at 0.
  SetMoveCountdown(-1);
  return TapResult::Played;
}

void LevelRules::AddTilesOfTheColorToMarkedShapeAndRecolorIt(int colorIndex, bool changeMoves) {
  // The snapshot must come before the recolouring, or undo would bring back the new colour.
  // `changeMoves` spends nothing here: it only tells the features whether the turn was a tap.
  SaveUndoState();
  _host.CreatePlayerShapeLayer();
  for (const Cell cell : std::vector(_markedTiles)) {
    SetIndex(cell, colorIndex);
  }
  const std::vector<Cell> before = _markedTiles;
  int count = 0;
  // The flood appends to the shape as it goes, and the tiles it brings in spread in turn.
  for (size_t i = 0; i < _markedTiles.size(); ++i) {
    // The cell is copied and the loop uses an index because the flood appends to this vector,
    // which may move its elements.
    const Cell cell = _markedTiles[i];
    // A locked tile in the shape does not pass the flood on, just as CheckNeighbours lets no
    // locked tile join.
    if (GetTile(cell)->model->HasLockModifier()) continue;
    for (const Cell step : kTurnSteps) {
      count += CheckNeighbours(cell + step, colorIndex);
    }
  }
  if (count == 0) _host.UndoBoardData();

  TurnOutcome turn{.colorIndex = colorIndex, .added = count, .tapped = changeMoves};
  std::vector<Cell> added;
  for (const Cell cell : _markedTiles) {
    if (std::ranges::find(before, cell) != before.end()) continue;
    added.push_back(cell);
    turn.joined.insert(GetTile(cell)->model);
  }
  std::vector<Cell> removed;
  // A tile can leave the shape during the flood through TryToRemoveTileFromMarkedShape, so the old
  // list is compared with the current one.
  std::ranges::copy_if(before, std::back_inserter(removed),
                       [&](Cell cell) { return !InShape(cell); });
  _host.SetupPlayerShapeLayer(_markedTiles, added.empty() ? _markedTiles : added, removed);
  AfterTurn(turn);
  UpdatePickableTilesState(colorIndex);
  _host.PlaySound(kColorConnectSound);
}

void LevelRules::AfterTurn(const TurnOutcome& turn) {
  for (FloodFeature* feature : {_features.keyAndLock, _features.tutorial, _features.painter}) {
    if (feature) feature->AfterTurnProcessing(turn);
  }
  // Paint drops hear of taps only; the features above also hear of automatic colour changes.
  if (turn.tapped && _features.paintDrop) _features.paintDrop->AfterTurnProcessing(turn);
}

// `position` is the neighbour to start from, not the shape's own tile. The InShape test keeps a
// tile that this flood has just added from joining twice.
int LevelRules::CheckNeighbours(Cell position, int tileIndex) {
  const auto joins = [&](Cell cell) {
    const BoardTile* tile = GetTile(cell);
    return tile && !InShape(cell) && tile->colorIndex == tileIndex &&
           !tile->model->HasLockModifier();
  };
  return FloodFrom(position, joins, [&](Cell cell) { AddTileToMarkedShape(cell); });
}

void LevelRules::AddTileToMarkedShape(Cell position) {
  BoardTile* tile = GetTile(position);
  if (!tile) return;
  // The tile is listed and marked before the features hear of it, so one that floods further finds
  // it in the shape. Nothing here tests for duplicates: the caller must know that the cell is
  // outside the shape.
  _markedTiles.push_back(position);
  SetMarked(position, true);
  TilePlayerData& model = *tile->model;
  for (FloodFeature* feature : {_features.keyAndLock, _features.portal, _features.paintDrop,
                                _features.bonusMoves, _features.tutorial, _features.painter}) {
    if (feature) feature->OnTileAddedToShape(model);
  }
  // The win is tested after the features have run for this tile. Nested floods may get here more
  // than once on a full board, and FinishLevel lets only the first through.
  if (CheckWin()) FinishLevel(true, FailMode::OutOfMoves);
}

bool LevelRules::TryToRemoveTileFromMarkedShape(Cell position) {
  const auto entry = std::ranges::find(_markedTiles, position);
  if (!IsTileOnBoard(position) || entry == _markedTiles.end()) return false;
  _markedTiles.erase(entry);
  _host.DetachShapeData(position);
  return true;
}

void LevelRules::SetIndex(Cell position, int colorIndex) {
  BoardTile* tile = GetTile(position);
  if (!tile) return;
  tile->colorIndex = colorIndex;
  // A colour that the library lacks keeps the tile's name.
  if (const TileBundleData* entry = _library.GetByIndex(colorIndex))
    tile->model->Name = entry->name;
  _host.OnTileRecolored(position);
}

void LevelRules::SetMarked(Cell position, bool marked) {
  BoardTile* tile = GetTile(position);
  if (!tile) return;
  if (marked) {
    tile->model->AddModifier<MarkedModifierPlayerData>();
  } else {
    tile->model->RemoveAllModifier<MarkedModifierPlayerData>();
  }
  _host.OnTileMarked(position, marked);
}

void LevelRules::UpdatePickableTilesState(int selectedColorIndex) {
  // True when a tile of the shape's colour touches the shape from outside, such as a red tile
  // beside a red shape that was locked during the flood. Tapping the shape's own colour is then
  // allowed, since it may bring tiles in.
  const bool open = std::ranges::any_of(_cells, [&](Cell cell) {
    return GetTile(cell)->colorIndex == selectedColorIndex && IsNeighborOfTheShape(cell);
  });
  for (const Cell cell : _cells) {
    BoardTile& tile = *GetTile(cell);
    tile.clickable =
        !tile.model->HasLockModifier() && (open || tile.colorIndex != selectedColorIndex);
  }
}

bool LevelRules::IsNeighborOfTheShape(Cell position) const {
  if (!IsTileOnBoard(position) || InShape(position)) return false;
  return std::ranges::any_of(kTurnSteps, [&](Cell step) {
    return IsTileOnBoard(position + step) && InShape(position + step);
  });
}

bool LevelRules::CheckWin() const {
  return std::ranges::all_of(_cells,
                             [&](Cell cell) { return GetTile(cell)->model->HasMarkedModifier(); });
}

// Tiles are judged by colour, not by mark, so an unmarked tile of the shape's colour is passed
// over. The result is -1 when no other colour is left.
int LevelRules::GetFirstUnmarkedColorIndex() const {
  const int shapeColor = ShapeColor();
  for (const Cell cell : _cells) {
    if (GetTile(cell)->colorIndex != shapeColor) return GetTile(cell)->colorIndex;
  }
  return -1;
}

void LevelRules::SetMoveCountdown(int moveChange) {
  // The host comes first: at 0 its counter calls back into FailLevel while MoveCount still holds
  // the move being spent, and the counter's limit of 2 relies on that.
  _host.UpdateMoves(moveChange);
  _level.MoveCount += moveChange;
}

int LevelRules::SumOverFeatures(int (FloodFeature::*measure)() const) const {
  int sum = 0;
  for (const FloodFeature* feature :
       {_features.keyAndLock, _features.portal, _features.paintDrop, _features.bonusMoves,
        _features.painter, _features.tutorial}) {
    if (feature) sum += (feature->*measure)();
  }
  return sum;
}

void LevelRules::FailLevelCheck(bool isPainter) {
  // A loss put off here is not remembered, so the check has to be made again when the effect ends.
  if (SumOverFeatures(&FloodFeature::EffectsHoldingLoss) > 0) return;
  const int moves = _level.MoveCount + SumOverFeatures(&FloodFeature::PendingMoves);
  // When the counter reports the last move, the count is still 1, and 1 < 2 loses; one pending
  // move makes it 2 and play goes on. After an effect the count is already 0, and 0 < 1 loses.
  const int least = isPainter ? kMovesBelowWhichAnEffectLoses : kMovesBelowWhichTheCounterLoses;
  if (moves < least) FinishLevel(false, FailMode::OutOfMoves);
}

void LevelRules::FinishLevel(bool success, FailMode failMode) {
  if (_host.IsLevelEnded()) return;
  _host.OnLevelFinished(success, failMode);
}

void LevelRules::SaveUndoState() { _modelsHistory.push_back(_level); }

void LevelRules::UndoMove() {
  if (_modelsHistory.empty()) return;
  const LevelPlayerData snapshot = std::move(_modelsHistory.back());
  _modelsHistory.pop_back();
  _markedTiles.clear();
  int selected = -1;
  for (const Cell cell : _cells) {
    BoardTile& tile = *GetTile(cell);
    const TilePlayerData* before = snapshot.GetTile(tile.model->Position);
    if (!before) continue;
    tile.model->ReplaceModifierList(before->ModifierList());
    SetIndex(cell, _library.GetIndexByName(before->Name));
    if (before->HasMarkedModifier()) {
      // The list is rebuilt in the board's order, column by column, not in the order in which the
      // tiles joined.
      _markedTiles.push_back(cell);
      selected = tile.colorIndex;
    }
  }
  // The change is measured from what the counter shows: with 10 in the snapshot and 9 shown it is
  // +1, which takes both counts back to 10.
  SetMoveCountdown(snapshot.MoveCount - _host.MovesShown());
  UpdatePickableTilesState(selected);
  if (_features.paintDrop) _features.paintDrop->OnUndo();
  _host.UndoBoardData();
  if (_features.painter) _features.painter->OnUndo();
}

bool LevelRules::ChangeToAdjacentColor() {
  if (_markedTiles.empty()) return false;
  const BorderingBoard board{
      .isOpen =
          [&](Cell cell) {
            const BoardTile* tile = GetTile(cell);
            return tile && !tile->model->HasLockModifier();
          },
      .inShape = [&](Cell cell) { return InShape(cell); },
      .colorAt = [&](Cell cell) { return GetTile(cell)->colorIndex; },
  };
  const std::optional<int> color = BestBorderingColor(_markedTiles, ShapeColor(), board);
  if (!color) return false;
  // Passing false leaves the move count alone, but the change still saves a snapshot and can be
  // undone.
  AddTilesOfTheColorToMarkedShapeAndRecolorIt(*color, false);
  return true;
}

void LevelRules::RevivePlayer(int extraMoves) {
  SetMoveCountdown(extraMoves);
  // An older snapshot would take the extra moves back: with 5 moves after the revival, undoing to
  // one that holds 1 would leave 1.
  ClearUndoHistory();
}

void LevelRules::FIX_UpdateAfterPainter() {
  if (_features.keyAndLock) _features.keyAndLock->AfterTurnProcessing({});
  // Whether a tile is clickable is stored, not worked out at each tap, so tiles brought in outside
  // a turn need this refresh.
  UpdatePickableTilesState(ShapeColor());
}

void LevelRules::BackdoorTryToSpawnPainters(int countAdded) {
  if (_features.painter) _features.painter->AfterTurnProcessing({.added = countAdded});
}

}  // namespace mm::flood
