/*
 * Carries a tapped tile from the board to the bar and settles what follows. pressTile selects it
 * and plays the push, takePressed moves it into the bar by the board's rules, repositionTiles
 * slides the bar's tiles to their slots, and landTile clears a three and closes the gap. Losses
 * are only suspected at first: waitFail asks again after a delay before it ends the level.
 * ShowBoard has to follow changes to the board, since the views do not follow it by themselves.
 */
#include <algorithm>

#include "games/common/game_root.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/rules/fail_checks.h"
#include "games/matching/tile_match/sound_manager.h"
#include "games/matching/tile_match/views/animations.h"
#include "games/matching/tile_match/views/slot_bar_view.h"
#include "games/matching/tile_match/views/tile_art.h"
#include "games/matching/tile_match/views/tile_view.h"
#include "home/audio/haptics_manager.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm::tile_match {
namespace {

constexpr float kPushSeconds = 0.2f;
// From the tile's slot to its draw order in the bar.
constexpr float kBarOrderDelay = 0.5f;
constexpr float kFailWait = 0.5f;
constexpr float kAlertWait = 0.5f;
constexpr float kWinWait = 1;
constexpr float kCloseUpDelay = 0.1f;
// Comes to 0.3 s, counted from the whoosh.
constexpr float kBumpDelay = 1.5f * ZedorOraru_LevelMaster::tileSpeed;
constexpr int kBreaths = 2;
constexpr int kWhooshSound = 3;
constexpr int kAlertSound = 0;
// A tile this close to its slot's row glides along the bar.
constexpr float kOnBarRow = 0.3f;

}  // namespace

bool ZedorOraru_LevelMaster::IsBusy() const {
  // A shuffle counts as well, so the bot makes no move during one.
  return previousTile.has_value() || !_flying.empty() || shuffleActive;
}

void ZedorOraru_LevelMaster::pressTile(int id) {
  // A second press on the tile being pushed is ignored. Another tile may still be pressed
  // meanwhile, and then takes over `previousTile`.
  if (previousTile == id || !board->Press(id)) return;
  ShowBoard();
  if (!isSlotAvailable()) {
    // The bar has no room: the tile goes back to how it was, and the level may be lost.
    board->Refuse(id);
    ShowBoard();
    StartRoutine(waitFail(FailMode::OutOfSpace));
    return;
  }
  ViewOf(id).playAnimation("matchTile_push");
  previousTile = id;
  After(kPushSeconds, [this, id] { takePressed(id); });
}

void ZedorOraru_LevelMaster::takePressed(int id) {
  // Press A, then B within 0.2 s: when A's push ends, `previousTile` is B and has to stay set
  // until B's own push ends.
  if (previousTile == id) previousTile.reset();
  // The push leaves time for the level to end or for the tile to be unselected or taken off the
  // board.
  if (levelEnd() || !board->Tile(id).selected || !board->Tile(id).onBoard) return;
  // Asked before Take, while the last slot is still open. This tile fills it, but may also
  // complete a three, which waitFail finds out when it looks again 0.5 s later.
  if (board->Bar().OneSlotLeft()) StartRoutine(waitFail(FailMode::OutOfSpace));
  // Read before Take, so that it tells how the tile looked when it was tapped.
  const bool revealed = board->Tile(id).isMystery;
  if (!board->Take(id)) {
    // Another tap took the last slot during the push: the tile settles back into its place.
    board->Refuse(id);
    ViewOf(id).playAnimation("matchTile_idle");
    ShowBoard();
    return;
  }
  Get<HapticsManager>().TriggerHapticFeedback(revealed ? HAPTIC_TYPE::HEAVY : HAPTIC_TYPE::MEDIUM);
  changeSlotCount();
  // Has to come before repositionTiles, whose slide ends in landTile, where the id is erased
  // again.
  _flying.push_back(id);
  ZedorOraru_TileScript& view = ViewOf(id);
  view.setSortOrder(kFlightRank, _boosterOverlayShown);
  repositionTiles(false);
  repositionHand();
  ShowBoard();
  // By then the tile may have been cleared or sent back, hence the checks. One still in slot 3
  // gets rank 313.
  After(kBarOrderDelay, [this, id] {
    if (HasView(id) && board->Bar().Holds(id)) {
      ViewOf(id).setSortOrder(kBarRank + board->Bar().SlotOf(id), _boosterOverlayShown);
    }
  });
  checkTileSpecialFeatureFail();
}

void ZedorOraru_LevelMaster::landTile(int id) {
  std::erase(_flying, id);
  // The revive may have taken it off the bar on its way.
  if (!board->Bar().Holds(id)) return;
  const std::vector<int> three = board->Land(id);
  // Asked after Land, which may be what empties the board. The hold bridges the wait for the win,
  // until the next part is set up or a revive releases it.
  if (board->BoardEmpty()) _clearedHold = root.Holds().Take(InputHolds::Reach::Everything);
  if (three.empty()) return;
  Get<ZedorOraru_SoundManager>().PlayMatchSFX();
  clearTiles(three);
  UpdateGoal();
  changeSlotCount();
  // After the last three, this call also starts the win if it is not yet running: 0.1 s here and 1
  // s in waitFinish, so about 1.1 s after the landing.
  StartRoutine(repositionAfter(kCloseUpDelay, true));
}

void ZedorOraru_LevelMaster::clearTiles(const std::vector<int>& ids) {
  for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
    if (HasView(*it)) ViewOf(*it).deathScaleTween();
  }
}

Task<> ZedorOraru_LevelMaster::repositionAfter(float seconds, bool useWhoosh) {
  co_await WaitSeconds(seconds);
  repositionTiles(useWhoosh);
}

void ZedorOraru_LevelMaster::repositionTiles(bool useWhoosh) {
  if (levelEnd()) return;
  UpdateGoal();
  if (board->BoardEmpty()) StartWin();
  bool movesLeft = false;
  const std::vector<int>& bar = board->Bar().tiles();
  for (int slot = 0; slot < std::ssize(bar); ++slot) {
    const int id = bar[slot];
    // A locked tile that has landed stays put; another slide would make it land a second time.
    if (board->Bar().IsLocked(id) && ViewOf(id).HasLanded()) continue;
    ZedorOraru_TileScript& view = ViewOf(id);
    const Vec2 target = slotBar->SlotPosition(slot);
    const float rowReach = kOnBarRow * slotBar->TileScale() * kTileSide;
    // Picks out tiles that close up leftwards along the bar, the only ones that earn the whoosh. A
    // tile 100 units wide in the bar counts when it is over 1 unit right of its slot and less than
    // 30 off its row, which leaves out most arrivals from the board.
    if (view.GlobalPosition().x > target.x + 1 &&
        std::abs(view.GlobalPosition().y - target.y) < rowReach) {
      movesLeft = true;
    }
    // Tiles that merely shift get the callback too, so landTile can run more than once for a tile;
    // erasing an id that has already left `_flying` does nothing.
    view.slideToPosition(target, slotBar->TileScale(), [this, id] { landTile(id); });
    if (view.HasLanded()) view.setSortOrder(kBarRank + slot, _boosterOverlayShown);
  }
  if (!useWhoosh || !movesLeft) return;
  auto& sounds = Get<ZedorOraru_SoundManager>();
  sounds.PlayGenericSFX(kWhooshSound);
  After(kBumpDelay, [&sounds] { sounds.PlayBumpSFX(); });
}

void ZedorOraru_LevelMaster::StartWin() {
  // repositionTiles can find the board empty several times; only the first starts the clock.
  if (!_finish.IsRunning()) _finish = StartRoutine(waitFinish());
}

Task<> ZedorOraru_LevelMaster::waitFinish() {
  co_await WaitSeconds(kWinWait);
  // The fail mode is there because the call needs one; the level is reported as won.
  finishLevel(true, FailMode::OutOfSpace);
}

void ZedorOraru_LevelMaster::changeSlotCount() {
  slotBar->activateAlertObjects(false);
  // Each change restarts the wait, so the alert shows only once the bar has gone 0.5 s without
  // another.
  _alert.Stop();
  _alert = waitAlert();
}

Task<> ZedorOraru_LevelMaster::waitAlert() {
  co_await WaitSeconds(kAlertWait);
  if (levelEnd() || !board->Bar().OneSlotLeft()) co_return;
  Get<ZedorOraru_SoundManager>().PlayUISFX(kAlertSound);
  slotBar->activateAlertObjects(true);
}

void ZedorOraru_LevelMaster::checkTileSpecialFeatureFail() {
  // Starts a wait rather than a loss, so a block that is gone 0.5 s later costs nothing.
  if (const std::optional<FailMode> mode = BlockedFailMode(*board, Rng())) {
    StartRoutine(waitFail(*mode));
  }
}

// The bar may have room again, or the board be free, by the time the wait is over.
Task<> ZedorOraru_LevelMaster::waitFail(FailMode failMode) {
  co_await WaitSeconds(kFailWait);
  if (!FailStands(*board, failMode)) co_return;
  if (failMode == FailMode::OutOfSpace) slotBar->Animations().breathAnimation(kBreaths);
  finishLevel(false, failMode);
}

// Brings every tile's look up to date with the rules: icons, glass, curtains, bombs and covers.
void ZedorOraru_LevelMaster::ShowBoard() {
  for (int id = 0; id < board->TileCount(); ++id) {
    if (!HasView(id) || ViewOf(id).IsDying()) continue;
    const PlayTile& tile = board->Tile(id);
    ZedorOraru_TileScript& view = ViewOf(id);
    view.Show(tile);
    // True for a tile on the board that others cover, unless it is `coverBlind`.
    view.setColor(tile.onBoard && !tile.coverBlind && !board->Covers().IsFree(id));
    // Selected tiles and those off the board are passed over: takePressed calls this just after
    // raising a tile to kFlightRank, and the tile must not drop back among the board's.
    if (tile.onBoard && !tile.selected) view.setSortOrder(tile.sortOrder / 3, _boosterOverlayShown);
  }
}

}  // namespace mm::tile_match
