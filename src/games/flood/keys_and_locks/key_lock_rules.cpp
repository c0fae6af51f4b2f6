/*
 * Spends a key tile that joins the shape on one lock, and clears opened locks at the end of the
 * turn. OnTileAddedToShape takes the key off its tile, ChooseLock picks a lock tile, and
 * UnlockLock lowers the whole lock around it. The two callbacks run just when a lock was lowered.
 * A lock at 0 keeps its modifier until AfterTurnProcessing, so the choice of a lock has to pass
 * over it until then.
 */
#include "games/flood/keys_and_locks/key_lock_rules.h"

#include <algorithm>
#include <array>
#include <set>

namespace mm::flood {
namespace {

// Left, right, down, up.
constexpr std::array<Cell, 4> kGroupSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
constexpr int kAnyLock = -1;

const LockModifierPlayerData* FirstLock(const TilePlayerData& tile) {
  return tile.GetFirstModifierOfType<LockModifierPlayerData>();
}

// Depth-first walk over side neighbours. The first call takes whatever lock it finds, and the
// calls below it are held to that lock's id. `visited` keeps the walk from going round in circles.
void Walk(const LevelPlayerData& level, std::set<Cell>& visited, Cell position,
          std::vector<Cell>& shape, int lockId) {
  const TilePlayerData* tile = level.GetTile(position);
  if (visited.contains(position) || !tile) return;
  const LockModifierPlayerData* lock = FirstLock(*tile);
  if (!lock || (lockId != kAnyLock && lockId != lock->LockId)) return;
  visited.insert(position);
  shape.push_back(position);
  for (const Cell step : kGroupSteps) {
    Walk(level, visited, position + step, shape, lock->LockId);
  }
}

}  // namespace

KeyLockRules::KeyLockRules(LevelPlayerData& level, Random& random, std::function<void()> clearUndo,
                           std::function<void(const TilePlayerData&, const UnlockResult&)> keySpent)
    : _level(level),
      _random(random),
      _clearUndo(std::move(clearUndo)),
      _keySpent(std::move(keySpent)) {}

std::vector<Cell> KeyLockRules::TraverseShape(const LevelPlayerData& level, Cell position) {
  std::set<Cell> visited;
  std::vector<Cell> shape;
  Walk(level, visited, position, shape, kAnyLock);
  return shape;
}

void KeyLockRules::OnTileAddedToShape(TilePlayerData& tile) {
  const std::optional<UnlockResult> result = TryToUseKey(tile);
  if (!result) return;
  if (_clearUndo) _clearUndo();
  if (_keySpent) _keySpent(tile, *result);
}

std::optional<UnlockResult> KeyLockRules::TryToUseKey(TilePlayerData& tile) {
  if (!tile.HasKeyModifier()) return std::nullopt;
  // The key goes before a lock is looked for, so with no lock left to lower it is used up and
  // neither callback runs.
  tile.RemoveAllModifier<KeyModifierPlayerData>();
  TilePlayerData* target = ChooseLock();
  if (!target) return std::nullopt;
  return UnlockLock(*target);
}

TilePlayerData* KeyLockRules::ChooseLock() {
  // The pointer leads into the level's own tiles, so they must stay where they are in memory
  // between keys.
  if (_lastLockUnlocked && _lastLockUnlocked->HasLockModifier()) return _lastLockUnlocked;
  std::vector<TilePlayerData*> open;
  for (TilePlayerData* tile : _level.GetAllTilesWithModifier<LockModifierPlayerData>()) {
    if (FirstLock(*tile)->Value > 0) open.push_back(tile);
  }
  if (open.empty()) return nullptr;
  const auto priority = [](const TilePlayerData* tile) { return FirstLock(*tile)->Priority; };
  // The smallest number goes first: of tiles with priorities 2, 1 and 1, the two with 1 stay in
  // the draw.
  const int lowest = priority(*std::ranges::min_element(open, {}, priority));
  std::erase_if(open, [&](const TilePlayerData* tile) { return priority(tile) != lowest; });
  // Lock tiles, not locks, are drawn: a lock of four tiles is four times as likely as one of one.
  return open[_random.Range(0, static_cast<int>(open.size()))];
}

UnlockResult KeyLockRules::UnlockLock(TilePlayerData& lockTile) {
  UnlockResult result{.Shape = TraverseShape(_level, lockTile.Position)};
  for (const Cell position : result.Shape) {
    TilePlayerData& tile = *_level.GetTile(position);
    // Every tile of the walk holds a lock, whatever else it carries before it.
    auto* lock = tile.GetFirstModifierOfType<LockModifierPlayerData>();
    result.LockValueLeft = --lock->Value;
    // Set anew at each tile, so the last tile of the walk decides, as it does for LockValueLeft. A
    // lock of 2 goes to 1 and is remembered for the next key; that key takes it to 0 and the
    // pointer is cleared.
    _lastLockUnlocked = lock->Value >= 1 ? &tile : nullptr;
  }
  return result;
}

void KeyLockRules::AfterTurnProcessing(const TurnOutcome& /*turn*/) {
  for (TilePlayerData& tile : _level.Tiles()) {
    const LockModifierPlayerData* lock = FirstLock(tile);
    // Below 1 rather than equal to 0, since UnlockLock also lowers a tile that already stands at 0
    // when its neighbours need more keys.
    if (lock && lock->Value < 1) tile.RemoveAllModifier<LockModifierPlayerData>();
  }
}

}  // namespace mm::flood
