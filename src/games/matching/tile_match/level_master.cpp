/*
 * Builds the level's nodes once, then sets up each part on them: a new board from the part's
 * layout, a view for each tile, the fit, the goal and the intro. An input hold taken in setupPart
 * keeps the board closed until waitTopStart releases it. Ends go through finishLevel, which
 * reports to the lifecycle; the lifecycle's calls come back as PlayNextBoard, which sets up the
 * second part, or Revive, which repairs the board in play.
 */
#include "games/matching/tile_match/level_master.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/display.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/swipe_handler.h"
#include "games/common/tutorial_hand.h"
#include "games/matching/common/topmost_pick.h"
#include "games/matching/tile_match/game_record.h"
#include "games/matching/tile_match/sound_manager.h"
#include "games/matching/tile_match/touch_manager.h"
#include "games/matching/tile_match/views/slot_bar_view.h"
#include "games/matching/tile_match/views/tile_view.h"
#include "home/layout/safe_area.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"
#include "kit/kit.h"

namespace mm::tile_match {
namespace {

constexpr float kIntroWait = 1;
constexpr float kEntryDelayPerLayer = 0.08f;
constexpr int kBorderOrder = -5;
constexpr int kReviveSound = 2;
constexpr float kSkipLabelSize = 34;
// The cleared part leaves the screen before the second rises.
constexpr float kNextPartDelay = 0.5f;

}  // namespace

ZedorOraru_LevelMaster::ZedorOraru_LevelMaster(GameRoot& root, TileLevel level)
    : root(root), _lifecycle(root.Lifecycle()), _level(std::move(level)) {}

// The list counts from one and this from zero: list level 5 gives 4, which the label shows as 5
// again.
int ZedorOraru_LevelMaster::levelNumber() const { return _lifecycle.ListLevel() - 1; }

std::string ZedorOraru_LevelMaster::levelIndex() const {
  return fmt::format("{}_{}", levelNumber(), _part);
}

bool ZedorOraru_LevelMaster::levelEnd() const { return !_lifecycle.IsPlaying(); }

void ZedorOraru_LevelMaster::Build() {
  _lifecycle.Attach(*this);
  Stretch();
  mySafeArea.emplace_back(Add<SafeArea>(SafeAreaRule::Plain));
  auto& swipes = Add<SwipeHandler>();
  _border = kit::Picture(*this, "tile_match/border");
  _border->SetSortOrder(game_order::Board(kBorderOrder));
  _boosterBorder = kit::Picture(*this, "tile_match/border_booster", {.active = false});
  _boosterBorder->SetSortOrder(game_order::Front(kBorderOrder + 206));
  slotBar = Add<SlotBarView>(kSlotCount);
  _tileLayer = kit::Group(*this);
  handPointer = Add<TutorialHand>();
  // The touch manager is given the swipe handler, so that has to be made first.
  touchManager = Make<ZedorOraru_TouchManagerScript>(*this, swipes);
  buttonText = kit::Label(*this, "", kit::TitleText(kSkipLabelSize),
                          {.name = "SkipLevel", .active = IsDebug()});
}

void ZedorOraru_LevelMaster::OnCreate() {
  Display().Resized.Subscribe(*this, &ZedorOraru_LevelMaster::OnResized);
  root.Tutorial().OnTutorialClose.Subscribe(*this, &ZedorOraru_LevelMaster::closeTutorialOverlay);
}

void ZedorOraru_LevelMaster::setupLevel() {
  _part = 0;
  setupPart();
}

void ZedorOraru_LevelMaster::setupPart() {
  setLevelNumber();
  _lifecycle.Start();
  // A cleared board's hold would otherwise carry over into this part. The intro's hold, taken
  // next, keeps input closed in its place.
  _clearedHold.Release();
  _introWaitHold = root.Holds().Take(InputHolds::Reach::Everything);
  shuffleActive = undoAfterShuffle = false;
  previousTile.reset();
  _flying.clear();
  slotBar->activateAlertObjects(false);
  _noise = matching::NoiseDraw(levelNumber(), kNoiseLevelFactor, kNoiseSeed);
  alignmentAdjustment();

  // The views are built from this board's tile count, and the fit, goal and entry motion read it
  // too, so it has to be replaced before any of them.
  board = std::make_unique<TileBoard>(BuildBoard(_level.parts[_part]), kSlotCount);
  buildViews();
  _fitBefore = _fit;
  alignGameElements();
  setTopBarParameters();
  repositionHand();
  // The hand is for the first part of the first layout only, while the tutorial flag below covers
  // both of that layout's parts.
  if (levelIndex() == "0_0") StartRoutine(waitHand());
  root.Host().SetTutorialLevel(levelNumber() == 0);
  moveAroundPoint();
  StartRoutine(waitTopStart());
}

void ZedorOraru_LevelMaster::setLevelNumber() {
  buttonText->SetText(fmt::format("Skip Level {}", levelNumber() + 1));
}

void ZedorOraru_LevelMaster::buildViews() {
  // The last part's views go first, since tile ids start again from zero and the same keys are
  // reused.
  _tileLayer->DestroyChildren();
  _views.clear();
  for (int id = 0; id < board->TileCount(); ++id) {
    auto& view = _tileLayer->Add<ZedorOraru_TileScript>();
    view.SetName(fmt::format("Tile{}", id));
    view.BombActivation.Subscribe(*this, &ZedorOraru_LevelMaster::bombExplode);
    _views[id] = view;
  }
  // Waits for the whole loop, so that each tile already has a view to be shown on.
  ShowBoard();
}

// The reverse of the conversion in TileAt: table to canvas here, canvas to table there. Both use
// the current fit, so a position kept across a resize can be out of date.
Vec2 ZedorOraru_LevelMaster::GlobalPositionOf(int id) const {
  return _onScreen.ToCanvas(board->Tile(id).position);
}

std::optional<int> ZedorOraru_LevelMaster::TileAt(Vec2 point) const {
  return matching::PickTopmost(board->Covers(), _onScreen.ToTable(point));
}

void ZedorOraru_LevelMaster::setTopBarParameters() {
  GamesHUDManager& hud = root.Hud();
  hud.SetData({{.count = calculateGoals(), .icon = "tile_match/goal"}}, 0, kRecord.id,
              levelNumber(), true, kRecord.hud);
  hud.DisableStreakBar();
}

void ZedorOraru_LevelMaster::UpdateGoal() {
  root.Hud().UpdateGoal(0, calculateGoals(), true, false);
}

// The layers rise into place one after the other.
void ZedorOraru_LevelMaster::moveAroundPoint() {
  for (int id = 0; id < board->TileCount(); ++id) {
    // A tile on layer 5 starts 0.4 s after one on layer 0. The pop ends at the fitted scale, so
    // alignGameElements has to run before this.
    kit::PopIn(ViewOf(id), kEntryDelayPerLayer * static_cast<float>(board->Tile(id).layer),
               _onScreen.scale);
  }
}

Task<> ZedorOraru_LevelMaster::waitTopStart() {
  // The first level's second part starts without the intro wait.
  if (levelIndex() != "0_1") co_await WaitSeconds(kIntroWait);
  // Released on both paths, with or without the wait; otherwise the part would stay closed to
  // input.
  _introWaitHold.Release();
  activateTutorialOverlay(true);
}

// Ends the level at once, without the delay and second look that waitFail gives the other losses.
void ZedorOraru_LevelMaster::bombExplode() { finishLevel(false, FailMode::Bomb); }

// The host hears no moves left: the game counts none.
void ZedorOraru_LevelMaster::finishLevel(bool success, FailMode failMode) {
  // When the lifecycle turns the end down, nothing here is touched. Once it accepts, waits still
  // pending are dropped, such as a waitFail begun shortly before a win.
  if (!_lifecycle.Finish({.isSuccess = success, .failMode = failMode, .movesLeft = 0})) return;
  handPointer->Hide();
  StopAllRoutines();
}

void ZedorOraru_LevelMaster::PlayNextBoard() { StartRoutine(nextPartAfterClearing()); }

Task<> ZedorOraru_LevelMaster::nextPartAfterClearing() {
  co_await WaitSeconds(kNextPartDelay);
  // The index is in range because HasNextBoard offers a next board only from part 0 of a level
  // with more than one part.
  _part = 1;
  setupPart();
}

void ZedorOraru_LevelMaster::ReleaseHolds() {
  _introWaitHold.Release();
  _shuffleHold.Release();
  _clearedHold.Release();
}

void ZedorOraru_LevelMaster::Revive(FailMode failMode) {
  Get<ZedorOraru_SoundManager>().PlayUISFX(kReviveSound);
  // A copy, taken before the board's Revive changes the bar: it tells afterwards which of the
  // returned tiles came from the bar and shrink away, and which lay on the board and sink.
  const std::vector<int> inBar = board->Bar().tiles();
  for (const int id : board->Revive(failMode)) {
    // A tile taken away in flight must not go on counting, or IsBusy could stay true.
    std::erase(_flying, id);
    if (std::ranges::find(inBar, id) != inBar.end()) {
      ViewOf(id).deathScaleTween();
    } else {
      ViewOf(id).Sink();
    }
  }
  ShowBoard();
  changeSlotCount();
  ReleaseHolds();
  UpdateGoal();
  // A revive that empties the board wins; one that leaves it blocked is judged again.
  if (board->BoardEmpty()) StartWin();
  checkTileSpecialFeatureFail();
}

}  // namespace mm::tile_match
