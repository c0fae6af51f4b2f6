#include "games/flood/portals/portal_rules.h"

namespace mm::flood {

void PortalRules::OnTileAddedToShape(TilePlayerData& tile) {
  if (!tile.HasPortalModifier() || !_effects.HasPortalView(tile.Position)) return;
  tile.RemoveAllModifier<PortalModifierPlayerData>();
  ++_effectorCounter;
  _effects.PlayUsed(tile.Position, [this] { EffectEnded(); });
  const BoardTile* reached = _rules.GetTile(tile.Position);
  if (!reached) return;
  const int color = reached->colorIndex;
  for (TilePlayerData* far :
       _rules.PlayerData().GetAllTilesWithModifier<PortalModifierPlayerData>()) {
    far->RemoveAllModifier<PortalModifierPlayerData>();
    const Cell position = far->Position;
    if (!_rules.IsTileOnBoard(position) || !_effects.HasPortalView(position)) continue;
    ++_effectorCounter;
    _effects.PlayOtherSide(
        position, color,
        [this, position, color] {
          _rules.SetIndex(position, color);
          OpenFarSide(position);
        },
        [this] { EffectEnded(); });
  }
  _rules.ClearUndoHistory();
}

void PortalRules::OpenFarSide(Cell position) {
  // The turn's own flood may have taken the far portal in already.
  if (!_rules.InShape(position)) _rules.AddTileToMarkedShape(position);
  _rules.FIX_UpdateAfterPainter();
}

void PortalRules::EffectEnded() {
  if (--_effectorCounter > 0) return;
  // The loss that the last move raised was held for the portals; judge it now.
  _rules.FailLevelCheck(true);
}

}  // namespace mm::flood
