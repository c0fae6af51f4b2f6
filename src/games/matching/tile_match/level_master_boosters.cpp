/*
 * Offers undo, shuffle and complete as boosters, and keeps the tile views in step with the changes
 * they make to `board`. The shuffle and the clearing for a full bar are routines that wait between
 * steps, so other calls can arrive in the middle of them. `shuffleActive` and `undoAfterShuffle`
 * carry an undo over to the end of a shuffle. Every change made here ends in
 * `checkTileSpecialFeatureFail` or, once tiles clear, in a test for the win.
 */
#include "engine/draw/image.h"
#include "games/common/game_root.h"
#include "games/matching/common/gather_scatter.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/sound_manager.h"
#include "games/matching/tile_match/views/slot_bar_view.h"
#include "games/matching/tile_match/views/tile_view.h"
#include "hosting/flow/platform_games.h"

namespace mm::tile_match {
namespace {

using matching::GatherScatter;

}  // namespace

// The callbacks capture `this`, so the returned actions must not be called once this object is
// gone.
std::vector<BoosterAction> ZedorOraru_LevelMaster::Boosters() {
  return {{.id = PlatformGames::Undo,
           .apply = [this] { undoLastAction(); },
           .canUse = [this] { return canUseUndo(); }},
          {.id = PlatformGames::Shuffle, .apply = [this] { shuffleRemainingTiles(); }},
          {.id = PlatformGames::Complete, .apply = [this] { matchMissingTiles(); }}};
}

void ZedorOraru_LevelMaster::OnBoosterOverlay(bool shown, int /*boosterId*/) {
  activateBoosterOverlay(shown);
}

void ZedorOraru_LevelMaster::undoLastAction() {
  // An undo that comes while the tiles are being shuffled waits for the shuffle's end.
  if (shuffleActive) {
    undoAfterShuffle = true;
    return;
  }
  if (board->Bar().size() == 0) return;
  Get<ZedorOraru_SoundManager>().PlayUndoSFX();
  // The newest arrival need not stand in the last slot: with icons 5, 5, 9 in the bar, a new 5
  // goes into slot 2 and the 9 moves to slot 3.
  unselectTileAt(board->Bar().arrivals().back());
}

void ZedorOraru_LevelMaster::unselectTileAt(int id) {
  // The board gives the tile back first, so that `GlobalPositionOf` below is asked about a tile
  // that lies on the board again.
  if (!board->Undo()) return;
  std::erase(_flying, id);
  ShowBoard();
  ZedorOraru_TileScript& view = ViewOf(id);
  view.unselectTile(GlobalPositionOf(id), _onScreen.scale);
  view.setSortOrder(kFlightRank, true);
  After(0.6f, [this] { ShowBoard(); });
  changeSlotCount();
  repositionTiles(false);
  repositionHand();
  checkTileSpecialFeatureFail();
}

void ZedorOraru_LevelMaster::shuffleRemainingTiles() { StartRoutine(shuffleTilesTween()); }

// The tiles gather in a heap over the board, trade places there, and fly out to their new places.
Task<> ZedorOraru_LevelMaster::shuffleTilesTween() {
  shuffleActive = true;
  _shuffleHold = root.Holds().Take(InputHolds::Reach::Everything);
  const Vec2 centre = _onScreen.ToTable(_border->GlobalPosition());
  const GatherScatter heap{.centerX = centre.x, .depth = centre.y};
  for (const int id : board->OnBoard()) {
    const matching::Vec3 point = heap.HeapPoint(Rng());
    ViewOf(id).FlyTo(_onScreen.ToCanvas(point), GatherScatter::kGatherTime, false);
  }
  co_await WaitSeconds(GatherScatter::kHeapTime);
  // The board trades places only after the wait for the heap, so the second loop sends the same
  // views to their new positions.
  board->Shuffle(_noise);
  ShowBoard();
  for (const int id : board->OnBoard()) {
    ViewOf(id).FlyTo(GlobalPositionOf(id), GatherScatter::ScatterDuration(Rng()), false);
  }
  co_await WaitSeconds(GatherScatter::kSettleTime);
  shuffleActive = false;
  _shuffleHold.Release();
  // `shuffleActive` is already false here, or the undo would just be put off again. The exchange
  // clears the request, so one undo runs for it and not another after the next shuffle.
  if (std::exchange(undoAfterShuffle, false)) undoLastAction();
  repositionHand();
  checkTileSpecialFeatureFail();
}

void ZedorOraru_LevelMaster::matchMissingTiles() {
  for (const int id : board->MissingTiles()) {
    matchMissingTile(id);
  }
}

void ZedorOraru_LevelMaster::matchMissingTile(int id) {
  const std::vector<int> cleared = board->TakeForMatch(id);
  ShowBoard();
  if (cleared.empty()) {
    _flying.push_back(id);
    ViewOf(id).setSortOrder(kFlightRank, _boosterOverlayShown);
    repositionTiles(true);
  } else {
    // No room in the bar: the tile clears there and then with the bar's tiles of its icon.
    StartRoutine(clearWhenFull(cleared));
  }
  checkTileSpecialFeatureFail();
}

// Takes the list by value: the caller's vector is gone by the time the routine resumes after its
// wait.
Task<> ZedorOraru_LevelMaster::clearWhenFull(std::vector<int> cleared) {
  co_await WaitSeconds(tileSpeed);
  Get<ZedorOraru_SoundManager>().PlayMatchSFX();
  clearTiles(cleared);
  slotBar->activateAlertObjects(false);
  UpdateGoal();
  if (board->BoardEmpty()) {
    StartWin();
  } else {
    repositionTiles(false);
  }
}

}  // namespace mm::tile_match
