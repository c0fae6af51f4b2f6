/*
 * Decides when a painter is made and what its sweep does to the board. A turn that took in enough
 * tiles puts a painter modifier on a tile. When the shape takes such a tile in, a sweep is
 * requested through PainterEffects, and its callbacks remove the modifier, recolour the crossed
 * tiles and release the hold on the loss. The hold is a shared count that must fall once for each
 * time it rises. The line queries change nothing; they describe a column or row for whoever plans
 * the flight.
 */
#include "games/flood/painters/painter_rules.h"

#include <algorithm>

namespace mm::flood {
namespace {

constexpr int kTilesForAHorizontalBrush = 7;

}  // namespace

// Counts of 8 or more give SprayCans, exactly 7 gives HorizontalBrush and the rest VerticalBrush.
// AfterTurnProcessing turns away counts below 6 first, so from there the last case means 6.
std::string_view PainterRules::SubtypeFor(int countAdded) {
  if (countAdded > kTilesForAHorizontalBrush) return PainterModifierPlayerData::SprayCans;
  if (countAdded == kTilesForAHorizontalBrush) return PainterModifierPlayerData::HorizontalBrush;
  return PainterModifierPlayerData::VerticalBrush;
}

// A queued position goes before the random choice and is used up even if no painter comes of it.
// Its tile is not tested for modifiers, unlike the random candidates. The result can be null.
TilePlayerData* PainterRules::SpawnTile() {
  if (!_nextSpawnPositions.empty()) {
    const Cell position = _nextSpawnPositions.front();
    _nextSpawnPositions.pop_front();
    return _rules.PlayerData().GetTile(position);
  }
  std::vector<TilePlayerData*> bare;
  for (TilePlayerData& tile : _rules.PlayerData().Tiles()) {
    if (!tile.HasAnyModifier()) bare.push_back(&tile);
  }
  if (bare.empty()) return nullptr;
  return bare[_random.Range(0, static_cast<int>(bare.size()))];
}

void PainterRules::AfterTurnProcessing(const TurnOutcome& turn) {
  if (turn.added < kFewestTilesForAPainter) return;
  TilePlayerData* tile = SpawnTile();
  if (!tile || !_rules.IsTileOnBoard(tile->Position)) return;
  tile->AddModifier<PainterModifierPlayerData>().Subtype = std::string(SubtypeFor(turn.added));
  _effects.PainterMade(*tile, turn.added);
}

void PainterRules::OnTileAddedToShape(TilePlayerData& tile) {
  const auto* painter = tile.GetFirstModifierOfType<PainterModifierPlayerData>();
  const BoardTile* view = _rules.GetTile(tile.Position);
  if (!painter || !view || !_effects.HasIcon(tile.Position)) return;
  TilePlayerData* painted = &tile;
  const Cell source = tile.Position;
  // The effect holds the loss from the moment it is made, so that a last move that takes a
  // painter in is judged when the sweep has ended.
  ++_effectorCounter;
  const bool running = _effects.RunEffect(
      tile, painter->Subtype,
      [painted] { painted->RemoveAllModifier<PainterModifierPlayerData>(); },
      [this, source](Cell position) { Enter(position, _rules.GetTile(source)->colorIndex); },
      [this] {
        // The count drops before the check, so EffectsHoldingLoss no longer includes this sweep
        // when the loss is judged.
        --_effectorCounter;
        _rules.FailLevelCheck(true);
        _rules.FIX_UpdateAfterPainter();
      });
  // Without an effect no finished callback will come, so the count is given back here; otherwise
  // the loss would stay held.
  if (!running) --_effectorCounter;
}

void PainterRules::Enter(Cell position, int color) {
  const BoardTile* tile = _rules.GetTile(position);
  if (!tile || tile->model->HasLockModifier() || tile->IsMarked()) return;
  _rules.SetIndex(position, color);
  _rules.AddTileToMarkedShape(position);
}

bool PainterRules::TakesPart(Cell position) const {
  const BoardTile* tile = _rules.GetTile(position);
  return tile && !tile->IsMarked() && !tile->model->HasLockModifier();
}

// Walks outward from the cell next to `start` and appends to `runs`. With free, free, locked, free
// ahead, it adds a run of two and then a run of one. Zero steps add nothing.
void PainterRules::CloseRuns(Cell start, Cell step, int steps,
                             std::vector<std::vector<Cell>>& runs) const {
  std::vector<Cell> run;
  for (Cell cell = start + step; steps > 0; --steps, cell = cell + step) {
    if (TakesPart(cell)) {
      run.push_back(cell);
    } else if (!run.empty()) {
      runs.push_back(std::exchange(run, {}));
    }
  }
  if (!run.empty()) runs.push_back(run);
}

PainterLine PainterRules::VerticalLine(Cell start) const {
  PainterLine line{.first = start, .second = start};
  std::vector<Cell> others;
  for (int y = _rules.PlayerData().GridSize.y - 1; y >= 0; --y) {
    if (y != start.y && _rules.IsTileOnBoard({start.x, y})) others.push_back({start.x, y});
  }
  if (!others.empty()) {
    // `others` goes from high y to low. If its highest tile is still below the painter, the
    // painter itself is the upper end; the lower end mirrors this.
    line.first = others.front().y < start.y ? start : others.front();
    line.second = others.back().y > start.y ? start : others.back();
  }
  const int height = _rules.PlayerData().GridSize.y;
  // With a height of 6 and a start at y 2, this visits 3, 4 and 5, and the next call visits 1 and
  // 0.
  CloseRuns(start, {0, 1}, height - 1 - start.y, line.runs);
  CloseRuns(start, {0, -1}, start.y, line.runs);
  return line;
}

PainterLine PainterRules::HorizontalLine(Cell start) const {
  PainterLine line{.first = start, .second = start};
  std::vector<Cell> others;
  for (int x = 0; x < _rules.PlayerData().GridSize.x; ++x) {
    const BoardTile* tile = _rules.GetTile({x, start.y});
    if (x != start.x && tile && !tile->model->HasLockModifier()) others.push_back({x, start.y});
  }
  if (!others.empty()) {
    // Here `others` goes from left to right, so its front is the leftmost candidate. With none to
    // the left of the painter, the line begins at the painter.
    line.first = others.front().x > start.x ? start : others.front();
    line.second = others.back().x < start.x ? start : others.back();
  }
  const int width = _rules.PlayerData().GridSize.x;
  CloseRuns(start, {-1, 0}, start.x, line.runs);
  CloseRuns(start, {1, 0}, width - 1 - start.x, line.runs);
  return line;
}

}  // namespace mm::flood
