/*
 * Runs the level's top bar: the game pushes goals, moves and streak steps in, and the counters'
 * events come back out as the bar's own. Build must have filled the references before OnCreate
 * subscribes to them. SetData or SetVozozIdurMode then picks which counters show, remembers them
 * as the active ones and starts the intro, which plays once; later updates go to the active
 * counters. The streak bar is separate and is switched on by EnableStreakBar.
 */
#include "hosting/hud/games_hud_manager.h"

#include "core/data/data_manager.h"
#include "hosting/flow/level_views.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "hosting/hud/goal_panel_manager.h"
#include "hosting/sound/top_bar_sound_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kToggleDelayMs = 100;
constexpr float kPanelLingerSeconds = 0.5f;
// Above the dark layer at Front(200) and the lifted pieces at Front(260), but below what a
// tutorial lays on top at Front(600).
constexpr int kGoalTutorialOrder = game_order::Front(500);
constexpr std::size_t kLeastSmallGoals = 3;
constexpr float kPrizeDelay = 0.33f;
constexpr float kMoveFlightSeconds = 0.67f;
constexpr float kCardFlightSeconds = 0.6f;

}  // namespace

void GamesHUDManager::OnCreate() {
  for (const auto& row : {goalContainerSmall, goalContainerBig}) {
    row->OnGoalsCompleted.Subscribe(*this, [this] {
      // Set before the event, so that its handlers already see the level as won.
      IsSucceed = true;
      OnSuccessCompleted.Raise();
    });
  }
  for (const auto& counter : {movesContainerSmall, movesContainerBig, vozozIdurMode}) {
    counter->OnMovesCompleted.Subscribe(*this, [this] { OnFailCompleted.Raise(); });
  }
  streakBarManager->OnStreakFillCompleted.Subscribe(*this, &GamesHUDManager::OnStreakFilled);
  streakBarManager->OnColorStreakCompleted.Subscribe(
      *this, [this](int colorIndex) { OnColorStreakCompleted.Raise(colorIndex); });

  if (Get<PlatformGames>().IsFriendChallenge) {
    ShowFriendsChallengeHeader();
  } else {
    ShowDailyChallengeTimer();
  }
}

float GamesHUDManager::Height(bool withStreakBar) const {
  // The streak bar and the timer use the same second row: 390 with one or both, 290 with neither.
  const bool secondRow = withStreakBar || static_cast<bool>(dailyChallengeGamesHudView);
  return secondRow ? kHeightWithStreak : kBarHeight;
}

void GamesHUDManager::ShowDailyChallengeTimer() {
  dailyChallengeGamesHudView = Get<LevelViews>().AddToHud(*_bar);
}

void GamesHUDManager::SetData(const std::vector<GoalEntry>& goalData, int moveData, int gameId,
                              int gldLevel, bool forceSmallContainer, HudMode mode) {
  HideCounters();
  // The intro is not awaited, so the counters below are filled without waiting for it to end.
  ShowSetGoalPanel(goalData, moveData, mode.introShowsGoals, gameId, gldLevel);
  const bool hasMoves = moveData > 0;
  if (!goalData.empty()) ShowGoals(goalData, hasMoves, forceSmallContainer, mode);
  // With goals the moves take the small box beside them, without goals the wide one. At 0 moves no
  // counter becomes active, and GetMovesData answers 0.
  if (hasMoves) ShowMoves(goalData.empty() ? *movesContainerBig : *movesContainerSmall, moveData);
}

void GamesHUDManager::SetVozozIdurMode(int moveData, int gameId, int gldLevel) {
  HideCounters();
  ShowMoves(*vozozIdurMode, moveData);
  ShowSetGoalPanel({}, moveData, false, gameId, gldLevel);
}

void GamesHUDManager::HideCounters() {
  for (Node* counter : goalSectionCanvas->Children()) {
    counter->SetActive(false);
  }
  _activeGoalContainer = nullptr;
  _activeMovesContainer = nullptr;
}

void GamesHUDManager::ShowGoals(const std::vector<GoalEntry>& goalData, bool hasMoves,
                                bool forceSmallContainer, HudMode mode) {
  // Two goals with moves get BesideMoves in the small row; four goals without moves get Small in
  // the big row. A forced small container keeps the style chosen by count, so two goals stay
  // Regular there.
  GoalStyle style = goalData.size() >= kLeastSmallGoals ? GoalStyle::Small : GoalStyle::Regular;
  if (hasMoves && !forceSmallContainer && !mode.regularTilesBesideMoves)
    style = GoalStyle::BesideMoves;
  _activeGoalContainer = hasMoves || forceSmallContainer ? goalContainerSmall : goalContainerBig;
  _activeGoalContainer->SetActive(true);
  _activeGoalContainer->SetGoalsData(goalData, style);
}

void GamesHUDManager::ShowMoves(GameMovesContainerManager& counter, int moveData) {
  _activeMovesContainer = counter;
  counter.SetActive(true);
  counter.SetMovesData(moveData);
}

Task<> GamesHUDManager::ShowSetGoalPanel(std::vector<GoalEntry> goalData, int moveData,
                                         bool forceGoals, int gameId, int gldLevel) {
  // The first call sets the flag and goes on. Later ones stop here, so OnGoalPanelHidden and
  // GameReadyToInteract do not come again for a new board.
  if (std::exchange(_panelWasActive, true)) co_return;
  auto& panel = Add<GoalPanelManager>();
  panel.SetData(goalData, moveData, forceGoals,
                Get<DataManager>().GetCurrentLevelDifficulty(gameId, gldLevel, false));
  co_await panel.Show();
  panel.DestroyAfter(kPanelLingerSeconds);
  OnGoalPanelHidden.Raise();
  Get<PlatformGames>().GameReadyToInteract();
}

void GamesHUDManager::UpdateGoal(int goalIndex, int reduceValue, bool useValue,
                                 bool playHitAnimation) {
  // Needs an active goal container, so SetData must have been given goals first.
  _activeGoalContainer->UpdateGoal(goalIndex, reduceValue, useValue, playHitAnimation);
}

void GamesHUDManager::HideGoalShadow(int goalIndex) {
  _activeGoalContainer->HideTileShadow(goalIndex);
}

void GamesHUDManager::UpdateMoves(int moveChange, bool useValue, bool playSFX) {
  if (!_activeMovesContainer) return;
  // The count changes even when `playSFX` is false; only the sound is skipped.
  const MovesChange change = _activeMovesContainer->UpdateMoves(moveChange, useValue);
  if (!playSFX) return;
  if (change == MovesChange::EnteredAlert) {
    Get<TopBar_SoundManager>().PlayMovesSfx(TopBar_SoundManager::kLowMoves);
  } else if (change == MovesChange::DownOrSame && IsVozozIdurMode()) {
    Get<TopBar_SoundManager>().PlayMovesSfx(TopBar_SoundManager::kMoveSpent);
  }
}

int GamesHUDManager::GetMovesData() const {
  return _activeMovesContainer ? _activeMovesContainer->GetMovesData() : 0;
}

void GamesHUDManager::SetGoalTutorialOverlay(bool setTo) {
  goalSectionCanvas->SetSortOrder(setTo ? kGoalTutorialOrder : game_order::kHud);
}

Task<> GamesHUDManager::ToggleCharacterContainer(bool toShow) {
  co_await WaitMs(kToggleDelayMs);
  SetActive(toShow);
}

void GamesHUDManager::EnableStreakBar(int streakMode) {
  streakBarManager->SetActive(true);
  streakBarManager->SetupStreakBar(streakMode);
}

void GamesHUDManager::DisableStreakBar() {
  if (dailyChallengeGamesHudView) dailyChallengeGamesHudView->AdjustTimerWithNoStreak();
  streakBarManager->SetActive(false);
}

void GamesHUDManager::ResetStreakBar() { streakBarManager->ResetStreakBar(); }

bool GamesHUDManager::IncreaseStreakBar(int colorIndex) {
  // A hidden bar takes no step and answers false.
  return streakBarManager->IsActiveSelf() && streakBarManager->IncreaseBar(colorIndex);
}

void GamesHUDManager::DecreaseStreakBar() {
  if (streakBarManager->IsActiveSelf()) streakBarManager->RemoveSlot();
}

void GamesHUDManager::SetStreakTutorialOverlay(bool setTo) {
  streakBarManager->SetTutorialMode(setTo);
}

void GamesHUDManager::OnStreakFilled() {
  if (IsVozozIdurMode()) {
    // Here the event waits for the flight: 0.33 s of delay plus 0.67 s of movement, about a
    // second.
    FlyStreakMove();
  } else {
    OnStreakFillCompleted.Raise();
  }
}

Task<> GamesHUDManager::FlyStreakMove() {
  streakBarManager->PlayAnimation(GameStreakContainerManager::kAddMove);
  Get<TopBar_SoundManager>().PlayMovesSfx(TopBar_SoundManager::kMoveWon);
  co_await FlyStreakPrize(vozozIdurMode->GlobalPosition(), kMoveFlightSeconds);
  // Plays the effect without calling UpdateMoves; the event after it tells the game that the move
  // has landed.
  vozozIdurMode->PlayAnimation(GameMovesContainerManager::kPlusOne);
  OnStreakFillCompleted.Raise();
}

void GamesHUDManager::PlayCardAnimation() {
  streakBarManager->PlayAnimation(GameStreakContainerManager::kAddCards);
  FlyStreakPrize(streakAddTarget, kCardFlightSeconds);
}

Task<> GamesHUDManager::FlyStreakPrize(Vec2 target, float seconds) {
  const Image& prize = streakBarManager->Prize();
  // A copy flies while the prize stays in the streak bar. `prize` is read only before the first
  // wait, so the bar may change during the flight.
  auto& flyer = kit::Picture(*this, prize.GetSprite(), {.width = 120, .height = 120});
  flyer.SetGlobalPosition(prize.GlobalPosition());
  flyer.SetSortOrder(game_order::kFlying);
  flyer.Add<Trail>(50, kit::Gold.top.WithAlpha(0.6f));
  kit::PopIn(flyer);
  co_await WaitSeconds(kPrizeDelay);
  co_await Animate(flyer).MoveToGlobal(target, seconds);
  kit::Burst(*this, target, kit::Gold.top);
  flyer.Destroy();
}

}  // namespace mm
