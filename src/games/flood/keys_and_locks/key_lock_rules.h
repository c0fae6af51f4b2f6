#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "games/flood/model/level_player_data.h"
#include "games/flood/rules/flood_feature.h"
#include "platform/random.h"

namespace mm::flood {

// What one spent key did to its lock.
struct UnlockResult {
  // The lock's value after the key; 0 when it opened.
  int LockValueLeft = 0;
  // The lock's tiles, in the order of the walk over them.
  std::vector<Cell> Shape;
};

// The rules of keys and locks. A lock is the lock tiles that touch by their sides and share a
// `LockId`; a key that joins the shape lowers one lock by one, and a lock at 0 opens at the end of
// the turn. A key's `Count` is not read: every key tile gives one key.
class KeyLockRules : public FloodFeature {
 public:
  // `clearUndo` empties the turn history, so that no undo reaches back past a spent key;
  // `keySpent` shows the key's flight.
  KeyLockRules(LevelPlayerData& level, Random& random, std::function<void()> clearUndo,
               std::function<void(const TilePlayerData& keyTile, const UnlockResult&)> keySpent);

  void OnTileAddedToShape(TilePlayerData& tile) override;
  // Opened locks become ordinary tiles.
  void AfterTurnProcessing(const TurnOutcome& turn) override;

  // The lock tiles reachable from `position` through side neighbours that hold its `LockId`.
  static std::vector<Cell> TraverseShape(const LevelPlayerData& level, Cell position);

 private:
  std::optional<UnlockResult> TryToUseKey(TilePlayerData& tile);
  TilePlayerData* ChooseLock();
  UnlockResult UnlockLock(TilePlayerData& lockTile);

  LevelPlayerData& _level;
  Random& _random;
  std::function<void()> _clearUndo;
  std::function<void(const TilePlayerData&, const UnlockResult&)> _keySpent;
  // The lock that the last key lowered, while it still needs keys: keys go on to it.
  TilePlayerData* _lastLockUnlocked = nullptr;
};

}  // namespace mm::flood
