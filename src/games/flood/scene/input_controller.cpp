/*
 * Lets a tile press through to the rules only while the lifecycle accepts input, and lets a test
 * key toggle the booster overlay. It keeps no state of the game and asks the level anew at each
 * press.
 */
#include "games/flood/scene/input_controller.h"

#include "games/common/level_lifecycle.h"
#include "games/common/test_keys.h"
#include "games/flood/scene/dozod_izodar_manager.h"
#include "games/flood/scene/level_view_controller.h"
#include "home/audio/haptics_manager.h"

namespace mm::flood {

void InputController::OnCreate() {
  ListenToTestKeys(*this, [this](Key key) { OnTestKey(key); });
}

bool InputController::AcceptsInput() const { return _level.Manager().Lifecycle().AcceptsInput(); }

// A cell without a tile, a tile that is not clickable or a move count below one refuses the tap
// silently. The haptic pulse comes before the rules decide, so it is also felt when they do not
// play the tap.
bool InputController::OnTileTapped(Cell cell) {
  if (!AcceptsInput()) return false;
  LevelRules& rules = _level.Rules();
  const BoardTile* tile = rules.GetTile(cell);
  if (!tile || !tile->clickable || rules.PlayerData().MoveCount < 1) return false;
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  return rules.Tap(cell) == LevelRules::TapResult::Played;
}

void InputController::OnTestKey(Key key) {
  // Lifts the board as the booster popup does, to see it without one.
  if (key == Key::Space) _level.ActivateBoosterOverlay(!_level.BoosterOverlayActiveInHierarchy());
}

}  // namespace mm::flood
