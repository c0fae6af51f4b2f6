/*
 * Moves the paint drops after a turn and repaints the tiles they land on. AfterTurnProcessing
 * picks the targets at once and hands each hop to the effects; the board changes later, when the
 * effects call back into UpdateTileColor. These rules must therefore outlive the hops they start.
 */
#include "games/flood/paint_drops/paint_drop_rules.h"

#include <algorithm>

namespace mm::flood {
namespace {

// A drop lands only where none of these is.
const std::set<std::string_view> kBlockingTypes{
    KeyModifierPlayerData::kType,       LockModifierPlayerData::kType,
    PaintDropModifierPlayerData::kType, BonusMovesModifierPlayerData::kType,
    PainterModifierPlayerData::kType,   PortalModifierPlayerData::kType};

}  // namespace

// Adds to the colours already noted and removes none.
void PaintDropRules::GatherLegalColors() {
  for (const Cell cell : _rules.TileCells()) {
    _legalColors.insert(_rules.PlayerData().GetTile(cell)->TileIndex);
  }
}

void PaintDropRules::OnTileAddedToShape(TilePlayerData& tile) {
  if (!tile.HasPaintDropModifier()) return;
  tile.RemoveAllModifier<PaintDropModifierPlayerData>();
  _effects.DropEnded(tile);
}

// Returns exactly `count` different tiles in random order, or none. Tiles that joined the shape
// this turn are spared at first: with 3 drops and 2 other free tiles, the second pass lets the
// joined ones in.
std::vector<TilePlayerData*> PaintDropRules::ChooseTargets(int count, const TurnOutcome& turn) {
  const bool loneShapeTile = _rules.MarkedTiles().size() == 1;
  const auto free = [&](bool spareThisTurn) {
    std::vector<TilePlayerData*> tiles;
    for (TilePlayerData& tile : _rules.PlayerData().Tiles()) {
      if (tile.HasAnyModifierFromSet(kBlockingTypes)) continue;
      if (spareThisTurn && turn.joined.contains(&tile)) continue;
      // A shape of one tile must not lose it to a drop.
      if (loneShapeTile && tile.HasMarkedModifier()) continue;
      tiles.push_back(&tile);
    }
    _random.Shuffle(tiles);
    return tiles;
  };
  std::vector<TilePlayerData*> targets = free(true);
  if (std::ssize(targets) < count) targets = free(false);
  if (std::ssize(targets) < count) return {};
  targets.resize(count);
  return targets;
}

void PaintDropRules::AfterTurnProcessing(const TurnOutcome& turn) {
  std::vector<TilePlayerData*> drops =
      _rules.PlayerData().GetAllTilesWithModifier<PaintDropModifierPlayerData>();
  std::erase_if(drops, [](const TilePlayerData* tile) { return tile->HasLockModifier(); });
  if (drops.empty()) return;
  // Chosen while the drops still carry their modifiers, which block their tiles, so no drop lands
  // where one has just rested. Without enough targets all of them stay put.
  std::vector<TilePlayerData*> targets = ChooseTargets(static_cast<int>(drops.size()), turn);
  if (targets.empty()) return;
  const int shapeColor = turn.colorIndex;
  for (TilePlayerData* drop : drops) {
    drop->RemoveAllModifier<PaintDropModifierPlayerData>();
    // A drop without a view has lost its modifier by now and uses up no target.
    if (!_effects.HasDropView(*drop)) continue;
    TilePlayerData* target = targets.back();
    targets.pop_back();
    _effects.PlayHop(*drop, *target,
                     [this, target, shapeColor] { UpdateTileColor(*target, shapeColor); });
  }
}

void PaintDropRules::UpdateTileColor(TilePlayerData& target, int shapeColor) {
  const Cell position = target.Position;
  const BoardTile* view = _rules.GetTile(position);
  if (!view) return;
  target.AddModifier<PaintDropModifierPlayerData>();
  std::vector<int> colors;
  // With legal colours 0, 1, 3 and 4, a shape of 1 and a tile of 3, the choice is between 0 and 4.
  std::ranges::copy_if(_legalColors, std::back_inserter(colors),
                       [&](int color) { return color != shapeColor && color != view->colorIndex; });
  const bool lastOfShape = view->IsMarked() && _rules.MarkedTiles().size() <= 1;
  // With no colour left to paint, or the shape's last tile under it, the drop only lands.
  if (colors.empty() || lastOfShape) return;
  const int color = colors[_random.Range(0, static_cast<int>(colors.size()))];
  target.TileIndex = color;
  // The shape has at least one other tile here, since its last one returned above.
  if (view->IsMarked()) {
    _rules.SetMarked(position, false);
    _rules.TryToRemoveTileFromMarkedShape(position);
  }
  _rules.SetIndex(position, color);
  // Runs after the mark and the colour have changed, so that it works on the board as repainted.
  _rules.UpdatePickableTilesState(shapeColor);
}

}  // namespace mm::flood
