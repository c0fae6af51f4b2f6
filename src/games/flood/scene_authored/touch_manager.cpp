/*
 * Connects the pointer events of tiles and buttons to the level. Each watched tile reports its
 * presses here; an accepted one shrinks the tile and asks the level for its colour, and the
 * release or cancel that follows restores the size. The pressed tile is remembered between the
 * two.
 */
#include "games/flood/scene_authored/touch_manager.h"

#include "engine/ui/touch_area.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/test_keys.h"
#include "games/flood/scene_authored/level_manager.h"
#include "games/flood/scene_authored/sound_manager.h"
#include "games/flood/scene_authored/views/tile_script.h"

namespace mm::flood::scene_authored {
namespace {

constexpr float kPressedScale = 0.95f;
// The test key shows the booster overlay as the Complete booster does.
constexpr int kTestKeyBooster = 1;

}  // namespace

void DuzuvOzaz_TouchManager::OnCreate() {
  ListenToTestKeys(*this, [this](Key key) { OnTestKey(key); });
}

void DuzuvOzaz_TouchManager::OnTestKey(Key key) {
  if (key == Key::Space) levelManager.activateBoosterOverlay(true, kTestKeyBooster);
}

void DuzuvOzaz_TouchManager::Watch(DuzuvOzaz_TileScript& tile) {
  // The handler holds a Ref and tests it on each press, instead of keeping a bare reference to a
  // tile that may be gone by then.
  Ref<DuzuvOzaz_TileScript> ref = tile;
  tile.Clicker().Pressed.Subscribe(*this, [this, ref](const PointerEvent&) {
    if (ref) Press(*ref);
  });
  tile.Clicker().Released.Subscribe(*this, [this](const PointerEvent&) { Release(); });
  tile.Clicker().Cancelled.Subscribe(*this, [this] { Release(); });
}

bool DuzuvOzaz_TouchManager::AcceptsInput() const {
  return levelManager.root.Lifecycle().AcceptsInput();
}

void DuzuvOzaz_TouchManager::Press(DuzuvOzaz_TileScript& tile) {
  if (!AcceptsInput() || !tile.isClickable()) return;
  currTile = tile;
  // Shrinks before the colour is checked, so a press on the current colour also gets a visible
  // response.
  tile.setScale(kPressedScale);
  const int color = tile.getIndex();
  // The shape has this colour already, so the press plays a sound and costs no move.
  if (levelManager.isButtonPressed(color)) {
    Get<DuzuvOzaz_SoundManager>().PlaySound("lock");
    return;
  }
  levelManager.changeMarked(color, true);
  levelManager.setMoveCountdown(-1);
}

void DuzuvOzaz_TouchManager::Release() {
  // Forgets the tile as it restores it, so a second release or a cancel does nothing. It acts on
  // the remembered tile, whichever watched tile sent the event.
  if (currTile) std::exchange(currTile, nullptr)->setScale(1);
}

void DuzuvOzaz_TouchManager::deactivateBoosterOverlay() {
  levelManager.activateBoosterOverlay(false, activeBooster);
}

}  // namespace mm::flood::scene_authored
