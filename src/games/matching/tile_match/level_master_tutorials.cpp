/*
 * Guides the player with a tapping hand and with lesson overlays, and moves tiles in front of an
 * overlay and back. The hand belongs to level index 0_0, where `repositionHand` also limits which
 * tiles can be clicked. `_tutorialShown` and `_boosterOverlayShown` remember what is up, so that
 * hiding an overlay undoes just what showing it did.
 */
#include <array>

#include "engine/draw/image.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/tutorial_hand.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/views/slot_bar_view.h"
#include "games/matching/tile_match/views/tile_art.h"
#include "games/matching/tile_match/views/tile_view.h"
#include "hosting/features/tutorial_overlay.h"

namespace mm::tile_match {
namespace {

// The first level teaches these icons, one after the other.
constexpr std::array kHandIcons{10, 17, 8};
constexpr float kHandWait = 1;
// The glass bubble stands amid the board; the mystery bubble this many world units over its tile.
constexpr float kMysteryBubbleRise = 3;

}  // namespace

// Starts over from the board on each call: the first icon of `kHandIcons` that still has a tile
// there is the one taught. While a 10 is left, only 10s can be clicked; then only 17s, then 8s,
// and after that every tile.
void ZedorOraru_LevelMaster::repositionHand() {
  if (levelIndex() != "0_0") {
    handPointer->Hide();
    return;
  }
  for (const int icon : kHandIcons) {
    std::vector<int> candidates;
    for (const int id : board->OnBoard()) {
      if (board->Tile(id).tileIndex == icon) candidates.push_back(id);
    }
    if (candidates.empty()) continue;
    for (const int id : board->OnBoard()) {
      ViewOf(id).canClick = board->Tile(id).tileIndex == icon;
    }
    handPointer->ShowTap(GlobalPositionOf(candidates.front()));
    return;
  }
  for (const int id : board->OnBoard()) {
    ViewOf(id).canClick = true;
  }
  if (std::exchange(handHidden, true)) return;
  handPointer->Hide();
}

Task<> ZedorOraru_LevelMaster::waitHand() {
  handPointer->SetActive(false);
  co_await WaitSeconds(kHandWait);
  handPointer->SetActive(true);
}

void ZedorOraru_LevelMaster::activateTutorialOverlay(bool visible) {
  if (!visible) {
    if (!_tutorialShown) return;
    // The exchange empties `_tutorialShown`, and the old value lives until the end of this
    // statement, so its `lifted` list can still be read by the call.
    setTilesFront(std::exchange(_tutorialShown, std::nullopt)->lifted, false);
    return;
  }
  // The player's level, so that a level played again past the end of the list teaches nothing.
  const int taught = _part == 0 ? _lifecycle.PlayerLevel() - 1 : levelNumber();
  _tutorialShown = TutorialOverlayFor(taught, *board, kTutorialLevels);
  if (!_tutorialShown) return;
  setTilesFront(_tutorialShown->lifted, true);
  Vec2 at = MarkersMiddle();
  if (_tutorialShown->anchor) {
    at = {0, GlobalPositionOf(*_tutorialShown->anchor).y + kMysteryBubbleRise * WorldUnit()};
  }
  root.ShowLesson(TutorialOverlay::kAtPosition, std::string(_tutorialShown->text), at);
}

void ZedorOraru_LevelMaster::setTilesFront(const std::vector<int>& ids, bool front) {
  for (const int id : ids) {
    // Sort orders go up in steps of three, so dividing by 3 gives the tile's plain rank: orders 0,
    // 3, 6 become 0, 1, 2.
    if (HasView(id)) ViewOf(id).setSortOrder(board->Tile(id).sortOrder / 3, front);
  }
}

void ZedorOraru_LevelMaster::activateBoosterOverlay(bool visible) {
  // A repeated call with the same state changes nothing.
  if (_boosterOverlayShown == visible) return;
  _boosterOverlayShown = visible;
  slotBar->SetFront(visible);
  _border->SetActive(!visible);
  _boosterBorder->SetActive(visible);
  for (const int id : board->OnBoard()) {
    ViewOf(id).setSortOrder(board->Tile(id).sortOrder / 3, visible);
  }
  const std::vector<int>& bar = board->Bar().tiles();
  // Bar tiles are ranked by slot from `kBarRank` up, not by the depth order they had on the board.
  for (int slot = 0; slot < std::ssize(bar); ++slot) {
    ViewOf(bar[slot]).setSortOrder(kBarRank + slot, visible);
  }
}

}  // namespace mm::tile_match
