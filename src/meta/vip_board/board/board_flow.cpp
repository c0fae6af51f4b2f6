/*
 * Runs the board from opening to the end of each roll. OnStart picks the layout, places the ball
 * on the player's tile, decides which popups or onboarding to show and wires up the dice and the
 * ball. A roll then becomes a loop: each move ends in a landing, which starts the next move until
 * no steps are left. The last landing gives the reward, or a dash that feeds the loop again.
 * `_currentTileIndex` is shared by all of this, and the screen stays locked from the click on the
 * dice until the roll is settled.
 */
#include "meta/vip_board/board/board_flow.h"

#include "core/content/injected_asset_loader.h"
#include "core/data/data_manager.h"
#include "core/data/i_board_service.h"
#include "engine/core/waits.h"
#include "engine/scene/camera.h"
#include "engine/text/text.h"
#include "home/timers/timer_remainning_time.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/vip_board/board/board_decorations_controller.h"
#include "meta/vip_board/board/board_layouts.h"
#include "meta/vip_board/board/board_tile_view.h"
#include "meta/vip_board/board/camera_tracking.h"
#include "meta/vip_board/board/dice_controller.h"
#include "meta/vip_board/board/disco_ball_movement.h"
#include "meta/vip_board/board/level_service.h"
#include "meta/vip_board/board/sfx_bridge.h"
#include "meta/vip_board/board/vip_screen_service.h"
#include "meta/vip_board/leaderboard/vip_leaderboard.h"
#include "meta/vip_board/leaderboard/vip_small_leaderboard.h"
#include "meta/vip_board/popups/popups_service.h"
#include "meta/vip_board/popups/tutorial_manager_vip_board.h"

namespace mm::vip {
namespace {

using RewardKind = BoardTileWarehouse::RewardTypeEnum;

constexpr int kTopPlaces = 3;

}  // namespace

// Milliseconds the screen stays locked after a landing. The pop-ups of BoardDecorationsController
// open after 1500 for the cash gun and 1100 for the gift, which leaves 2500 and 1900 before the
// next roll.
int BoardService::GetDelayByTileType(RewardKind rewardType) {
  switch (rewardType) {
    case RewardKind::VipCard:
      return 1500;
    case RewardKind::CashGun:
      return 4000;
    case RewardKind::Gift:
      return 3000;
    default:
      return 0;
  }
}

// Takes the first board that has tiles: the week's own, then the live one, then kFirstLayout. An
// id without a layout therefore does not leave the ball without a tile to stand on. `week` may be
// null.
int BoardService::BoardToLayOut(const Tournament* week, int liveBoardId) {
  if (week && week->boardId && !LayoutOfBoard(*week->boardId).tiles.empty()) return *week->boardId;
  if (!LayoutOfBoard(liveBoardId).tiles.empty()) return liveBoardId;
  return kFirstLayout;
}

void BoardService::OnStart() {
  DataManager& hub = Get<DataManager>();
  TournamentPtr week = Get<TournamentManager>().GetVipTournament();
  _boardWarehouse._currentTournament = week;
  if (week) {
    _boardWarehouse._timer->StartTimer(week->duration_left);
    _boardWarehouse._timer->OnTimerEnded.Subscribe(
        *this, [this] { _vipScreenService->ExitVipWithoutUpdating(); });
  }
  // Spots count from 1 and tiles from 0, so spot 1 is tile 0; a spot of 0 is held at tile 0 too.
  _boardWarehouse._currentTileIndex = std::max(hub.UserData().currentBoardSpot - 1, 0);
  // Needs the tile index set above, and creates the level that the rest of this method uses.
  SetBoardByLevel(BoardToLayOut(week.get(), hub.boardService->BoardId()));
  if (week && (week->isNew || week->showOnboarding)) {
    // Hidden until PlayDiscoballAppearAnimation brings it in, after a popup or the onboarding
    // where there is one.
    _boardWarehouse._discoBallMovement->SetActive(false);
  }
  CheckForEndOfVip();
  LevelService& level = *_boardWarehouse._levelService;
  Ref<BoardDecorationsController> decorations = level.DecorationsController();
  // The reference is tested when the callback runs, since the decorations may be gone by then.
  _vipScreenService->SetX2Callback([decorations] {
    if (decorations) decorations->StartX2Animation();
  });
  _diceController->init(*_vipScreenService);
  _diceController->Rolled.Subscribe(*this, &BoardService::OnDiceRolled);
  _boardWarehouse._discoBallMovement->Landed.Subscribe(*this, &BoardService::OnDiscoBallLanded);
  // Locks at the click, before the result is known, so a second roll cannot start meanwhile. The
  // lock ends in OnDiceRolled or OnCompletedDiceResultMovement.
  _diceController->DiceButtonClicked.Subscribe(*this, [this] { LockScreen(); });
  if (week && week->showOnboarding) {
    level.ActiveAppearAnimator();
    SetOnboarding();
  } else {
    // The leaderboard's canvas serves the onboarding, which destroys it itself at step 3;
    // otherwise it goes right away.
    _boardWarehouse._leaderboard->DestroyCanvas();
  }
}

void BoardService::SetBoardByLevel(int boardId) {
  _boardWarehouse._currentLevel = boardId;
  auto& level = _boardWarehouse._camera->Add<LevelService>(boardId, false);
  _boardWarehouse._levelService = level;
  // The level was added just now and would cover the ball.
  _boardWarehouse._discoBallMovement->BringToFront();
  Node& canvas = *_boardWarehouse._canvas;
  level.SetUiCanvas(canvas);
  level.SetSfxBridge(*_boardWarehouse.SfxBridge);
  Ref<VipLeaderboard> leaderboard = _boardWarehouse._leaderboard;
  // One reaction shared by the VIP card and the dice. It does nothing once the leaderboard is
  // gone.
  const auto hit = [leaderboard] {
    if (leaderboard) leaderboard->PlayPlayerHitAnimation();
  };
  level.SetVipCardAnimationCallback(hit);
  _diceController->SetUiCanvas(canvas);
  _diceController->SetPlayHitAction(hit);
  // The saved spot may lie beyond a smaller board: index 29 on 24 tiles becomes 23.
  _boardWarehouse._currentTileIndex = std::min(_boardWarehouse._currentTileIndex, TileCount() - 1);
  BoardTileView& tile = TileAt(_boardWarehouse._currentTileIndex);
  tile.SetIdleAnimationByTYpe();
  _boardWarehouse._discoBallMovement->SetPosition(tile.Position() + Vec2{0, 1});
  if (const Ref<CameraTracking> camera = Find<CameraTracking>()) {
    camera->SetFloor(level.Floor());
    camera->Snap();
  }
}

// Compares the previous week with the current one. A new week after an earlier one opens the
// welcome popup, and a new week without one is marked as seen.
void BoardService::CheckForEndOfVip() {
  TournamentManager& tournaments = Get<TournamentManager>();
  _previousTournament = tournaments.GetPreviousVipTournament();
  const TournamentPtr week = tournaments.GetVipTournament();
  VipSmallLeaderboard& small = *_boardWarehouse._smallLeaderboard;
  if (week && week->boardId) small.SetLeaderboardTitleById(*week->boardId);
  if (!week) return;
  if (_previousTournament && week->isNew) {
    _boardWarehouse._currentTournament = week;
    InjectedAssetLoader::loadPartyAssetsById(*this, 0);
    Find<PopupsService>()->Show({this, [this] { WelcomePopupClosed(); }}, PopupToShow::Welcome);
    const std::optional<int> place = _previousTournament->rank;
    // For a place from 1 to 3 the board is hidden and the small leaderboard takes the previous
    // board's title. WelcomePopupClosed undoes both. A missing rank counts as no top place.
    if (place && *place <= kTopPlaces) {
      _boardWarehouse._levelService->SetActive(false);
      if (_previousTournament->boardId)
        small.SetLeaderboardTitleById(*_previousTournament->boardId);
    }
  } else if (week->isNew) {
    tournaments.NewEventClicked(week->tournament_id);
    // With onboarding due, the ball waits until the onboarding popup closes.
    if (!week->showOnboarding) PlayDiscoballAppearAnimation();
  }
  // Independent of the branches above, so a finished week shows its leaderboard whether or not it
  // is new.
  if (week->status == TOURNAMENT_STATUS::OFFLINE_FINISHED)
    _boardWarehouse._leaderboard->ShowLeaderboard();
}

// Closes both the welcome and the onboarding popup's part. The title comes from the board actually
// laid out, which may be a fallback and not the week's own id.
void BoardService::WelcomePopupClosed() {
  _boardWarehouse._levelService->SetActive(true);
  _boardWarehouse._smallLeaderboard->SetLeaderboardTitleById(_boardWarehouse._currentLevel);
  PlayDiscoballAppearAnimation();
}

Task<> BoardService::PlayDiscoballAppearAnimation() {
  const TournamentPtr week = Get<TournamentManager>().GetVipTournament();
  // Going from board 2 to 3 waits first; the same board, a lower one or a missing id does not.
  // `_previousTournament` must have been set by CheckForEndOfVip.
  const bool movedUp = _previousTournament && week && _previousTournament->boardId &&
                       week->boardId && *_previousTournament->boardId < *week->boardId;
  if (movedUp) co_await WaitMs(kMoveUpDelayMs);
  _boardWarehouse._discoBallMovement->PlayAppearDiscoball();
  _boardWarehouse.SfxBridge->PlayBallAppearSfx();
}

Task<> BoardService::SetOnboarding() {
  co_await WaitEndOfFrame();
  LockScreen();
  _boardWarehouse._leaderboard->HideLeaderboardMainObject();
  if (const TournamentPtr week = _boardWarehouse._currentTournament) {
    // Recorded before the appearance plays and not at the end of the tutorial.
    Get<TournamentManager>().SetOnboardingComplete(week->tournament_id);
  }
  LevelService& level = *_boardWarehouse._levelService;
  level.PlayAppearAnimation();
  _boardWarehouse.SfxBridge->PlayBoardAppearSfx();
  level.DecorationsController().AppearAnimationDone.Subscribe(*this,
                                                              [this] { AppearAnimationDone(); });
}

void BoardService::AppearAnimationDone() {
  // Lifts the lock from SetOnboarding at once, so the popup can be used.
  _vipScreenService->ReleaseScreen(0);
  _boardWarehouse._levelService->DecorationsController().AppearAnimationDone.Unsubscribe(*this);
  PopupsService& popups = *Find<PopupsService>();
  popups.Show({this, [this] { WelcomePopupClosed(); }}, PopupToShow::Onboarding);
  // The cast gives null if the current popup is of another kind, and then there are no steps to
  // follow.
  if (auto* tutorial = dynamic_cast<TutorialManagerVIPBoard*>(popups.GetCurrentPopupObject())) {
    tutorial->OnboardingStep.Subscribe(*this, &BoardService::OnboardingStep);
  }
}

void BoardService::OnboardingStep(int step) {
  if (step == 2) _boardWarehouse._leaderboard->ShowLeaderboardMainObject();
  if (step == 3) _boardWarehouse._leaderboard->DestroyCanvas();
}

void BoardService::LockScreen() { _vipScreenService->LockScreen(); }

void BoardService::OnDiceRolled(int steps) {
  // A roll below 2 does not move the ball; it just unlocks the screen after a pause.
  if (steps < 2) {
    _vipScreenService->ReleaseScreen(kRollOfOneReleaseMs);
    return;
  }
  UpdateDiscoballAndTilesData(false);
}

// Starts one step. The ball is given the tile it leaves, and the index then moves on, so by the
// landing it names the tile landed on. On 24 tiles, 23 is followed by 0.
void BoardService::UpdateDiscoballAndTilesData(bool isDash) {
  int& index = _boardWarehouse._currentTileIndex;
  BoardTileView& tile = TileAt(index);
  tile.OnStepOut();
  // One step left means this move is the last, which the landing gets back as `isLastStep`.
  _boardWarehouse._discoBallMovement->Move(tile, isDash, _diceController->CurrentSteps == 1);
  index = (index + 1) % TileCount();
}

// Ends one step and starts the next. The dice count the step before CurrentSteps is read, so a
// roll of 3 moves on after the first two landings and completes on the third.
void BoardService::OnDiscoBallLanded(bool isLastStep, bool isDash) {
  const int index = _boardWarehouse._currentTileIndex;
  BoardTileView& tile = TileAt(index);
  // The second tile is the one the ball came from; for tile 0 that is the last tile of the ring.
  tile.TileHit(isLastStep, TileAt(index == 0 ? TileCount() - 1 : index - 1));
  _diceController->OnDiscoBallStep();
  if (_diceController->CurrentSteps < 1) {
    OnCompletedDiceResultMovement();
  } else {
    tile.OnStep(false);
    UpdateDiscoballAndTilesData(isDash);
  }
  SFXBridge& sounds = *_boardWarehouse.SfxBridge;
  const int remaining = _diceController->CurrentSteps;
  isDash ? sounds.PlayDashTileSfx(remaining) : sounds.PlayRegularTileSfx(remaining);
}

Task<> BoardService::OnCompletedDiceResultMovement() {
  const int index = _boardWarehouse._currentTileIndex;
  BoardTileView& tile = TileAt(index);
  tile.OnStep(true);
  const BoardTileWarehouse& kind = tile.TileWarehouse();
  // The decorations count spots from 1, hence the index plus one.
  if (tile.IsLandOn()) {
    _boardWarehouse._levelService->DecorationsController().OnDecorTileStepped(kind.RewardType,
                                                                              index + 1);
  }
  // A landing other than a dash ends the roll here. On a dash the screen stays locked, the ball
  // moves on, and its last landing comes back to this method, which may meet another dash.
  if (kind.TileType != BoardTileWarehouse::TileTypeEnum::Dash) {
    _vipScreenService->ReleaseScreen(GetDelayByTileType(kind.RewardType));
    co_return;
  }
  const int steps = _diceController->GetAmountOfDashSteps();
  _boardWarehouse._dashValueText->SetText("+ " + std::to_string(steps) + " Steps");
  _boardWarehouse._dashMovesObject->SetActive(true);
  SFXBridge& sounds = *_boardWarehouse.SfxBridge;
  sounds.PlayDashTextSfx();
  co_await WaitMs(kDashBannerDelayMs);
  sounds.PlayBallChargeSfx();
  // Awaited, so the ball has finished charging before it sets off.
  co_await _boardWarehouse._discoBallMovement->PlayChargeAnimation();
  UpdateDiscoballAndTilesData(true);
  // The banner stays up while the ball is already on its way.
  co_await WaitMs(kDashBannerMs);
  _boardWarehouse._dashMovesObject->SetActive(false);
}

// `index` must lie within the ring. SetBoardByLevel caps it at the last tile, and the remainder in
// UpdateDiscoballAndTilesData keeps it there.
BoardTileView& BoardService::TileAt(int index) const {
  return *_boardWarehouse._levelService->Warehouse().tiles[index];
}

int BoardService::TileCount() const {
  return static_cast<int>(_boardWarehouse._levelService->Warehouse().tiles.size());
}

}  // namespace mm::vip
