/*
 * Passes a token's moves from the level's count to a queue of countings, which CountOne works off
 * from the oldest.
 */
#include "games/flood/bonus_moves/bonus_moves_rules.h"

namespace mm::flood {

void BonusMovesRules::OnTileAddedToShape(TilePlayerData& tile) {
  if (TryToAddBonusMoves(tile)) _rules.ClearUndoHistory();
}

bool BonusMovesRules::TryToAddBonusMoves(TilePlayerData& tile) {
  const auto* bonus = tile.GetFirstModifierOfType<BonusMovesModifierPlayerData>();
  if (!bonus || !_effects.HasToken(tile)) return false;
  // Read before the removal, after which the pointer may no longer hold.
  const int moves = bonus->Count;
  tile.RemoveAllModifier<BonusMovesModifierPlayerData>();
  ++_countingsUnderWay;
  _rules.PlayerData().MoveCount += moves;
  _effects.PlayCollected(tile, moves, [this, moves] {
    // The model gives the moves back to the count, which brings them in one at a time.
    _rules.PlayerData().MoveCount -= moves;
    _pendingMoves += moves;
    _countings.push_back(moves);
    // A counting without moves is closed at once, as no move would come to close it.
    if (moves <= 0) CountOne();
  });
  return true;
}

void BonusMovesRules::CountOne() {
  if (_countings.empty()) return;
  if (_countings.front() > 0) {
    --_countings.front();
    --_pendingMoves;
    _rules.SetMoveCountdown(1);
  }
  // Of three moves, the third call reaches zero and ends the counting.
  if (_countings.front() > 0) return;
  _countings.erase(_countings.begin());
  --_countingsUnderWay;
}

}  // namespace mm::flood
