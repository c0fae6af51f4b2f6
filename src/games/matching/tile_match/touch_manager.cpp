/*
 * Turns the start of a swipe into a press on a tile. The position is resolved to a tile, which
 * must be active and clickable, and glass or a closed curtain stops it before the level master
 * hears of it. The test key feeds a tile's position into the same path, so it meets the same
 * checks as a finger.
 */
#include "games/matching/tile_match/touch_manager.h"

#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/swipe_handler.h"
#include "games/common/test_keys.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/sound_manager.h"
#include "games/matching/tile_match/views/tile_view.h"

namespace mm::tile_match {
namespace {

constexpr int kTapSound = 0;
constexpr int kMysteryTapSound = 2;
constexpr int kGlassTapSound = 1;

}  // namespace

void ZedorOraru_TouchManagerScript::OnCreate() {
  _swipes.OnSwipeStarted.Subscribe(*this, &ZedorOraru_TouchManagerScript::checkRaycast);
  ListenToTestKeys(*this, [this](Key key) { OnTestKey(key); });
}

void ZedorOraru_TouchManagerScript::checkRaycast(Vec2 checkPos) {
  if (!levelMaster.root.Lifecycle().AcceptsInput()) return;
  const std::optional<int> tile = levelMaster.TileAt(checkPos);
  if (!tile) return;
  const TileBoard& board = *levelMaster.board;
  const PlayTile& hit = board.Tile(*tile);
  if (!board.IsActive(*tile) || !levelMaster.ViewOf(*tile).canClick) return;
  auto& sounds = Get<ZedorOraru_SoundManager>();
  // Glass is tested before the curtain, so a tile with both still shakes off the tap with a sound;
  // a closed curtain alone stays silent.
  if (hit.glassCount > 0) {
    levelMaster.ViewOf(*tile).playAnimation("matchTile_glassBlocked");
    sounds.PlayUISFX(kGlassTapSound);
    return;
  }
  if (hit.curtainState == kCurtainClosed) return;
  // The sound is picked before the press, since `hit` refers to the live tile and a take clears
  // its mystery mark.
  sounds.PlayGenericSFX(hit.isMystery ? kMysteryTapSound : kTapSound);
  levelMaster.pressTile(*tile);
}

// `t` takes the first free tile, so that a tester can empty a board quickly.
void ZedorOraru_TouchManagerScript::OnTestKey(Key key) {
  if (key != Key{'t'} || !levelMaster.root.Lifecycle().AcceptsInput()) return;
  const TileBoard& board = *levelMaster.board;
  for (const int id : board.OnBoard()) {
    if (board.CanTake(id) && levelMaster.ViewOf(id).canClick) {
      return checkRaycast(levelMaster.GlobalPositionOf(id));
    }
  }
}

}  // namespace mm::tile_match
