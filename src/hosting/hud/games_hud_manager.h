#pragma once

#include <string>
#include <vector>

#include "hosting/hud/goal_container.h"
#include "hosting/hud/goal_tile.h"
#include "hosting/hud/hud_mode.h"
#include "hosting/hud/moves_container.h"
#include "hosting/hud/streak_container.h"

namespace mm {

class HudAddition;

// The top bar of every game: goals, moves, the streak bar, and the intro that opens a level. The
// game owns the rules; it pushes numbers in and listens to the events, which are raised at once.
class GamesHUDManager : public Node {
 public:
  // The room that the bar takes from the top of the screen, without and with a streak bar.
  static constexpr float kBarHeight = 290;
  static constexpr float kHeightWithStreak = 390;
  // Where a balance shown over a level stands, from the top of the safe area: clear of the bar's
  // second row, which holds the streak bar or the daily challenge's timer, and above the popups
  // that open over the board.
  static constexpr float kBalanceY = -(kHeightWithStreak + 40);

  // The room that the bar takes now: the daily challenge's timer stands in the streak bar's row
  // when there is no streak bar, so it takes that row too.
  float Height(bool withStreakBar) const;

  // May be called again for a new board; the intro plays only the first time. No moves counter is
  // shown for `moveData` below 1. `mode` is the one of the game's record.
  void SetData(const std::vector<GoalEntry>& goalData, int moveData, int gameId, int gldLevel,
               bool forceSmallContainer = false, HudMode mode = {});
  // The column-drop game's layout: moves alone, which a full streak bar adds to.
  void SetVozozIdurMode(int moveData, int gameId, int gldLevel);

  void UpdateGoal(int goalIndex, int reduceValue, bool useValue, bool playHitAnimation);
  void HideGoalShadow(int goalIndex);
  void UpdateMoves(int moveChange, bool useValue, bool playSFX);
  int GetMovesData() const;
  // Lifts the goals and moves above a tutorial's dark layer.
  void SetGoalTutorialOverlay(bool setTo);
  // Shows or hides the whole bar, a moment later.
  Task<> ToggleCharacterContainer(bool toShow);

  void EnableStreakBar(int streakMode);
  void DisableStreakBar();
  void ResetStreakBar();
  bool IncreaseStreakBar(int colorIndex);
  void DecreaseStreakBar();
  void SetStreakTutorialOverlay(bool setTo);
  // Flies the extra cards of a full bar to the global point given before.
  void PlayCardAnimation();
  void SetCardTargetPosition(Vec2 setTo) { streakAddTarget = setTo; }
  GameStreakContainerManager& StreakBar() const { return *streakBarManager; }

  // Empty when the level has no goals, or no moves.
  Ref<GameGoalContainerManager> ActiveGoalContainer() const { return _activeGoalContainer; }
  Ref<GameMovesContainerManager> ActiveMovesContainer() const { return _activeMovesContainer; }

  Event<> OnGoalPanelHidden;
  Event<> OnSuccessCompleted;
  Event<> OnFailCompleted;
  Event<> OnStreakFillCompleted;
  Event<int> OnColorStreakCompleted;

  bool IsSucceed = false;

 private:
  void Build() override;
  void BuildCounters(Node& bar);
  void OnCreate() override;
  void ShowFriendsChallengeHeader();
  void ShowDailyChallengeTimer();
  void HideCounters();
  void ShowGoals(const std::vector<GoalEntry>& goalData, bool hasMoves, bool forceSmallContainer,
                 HudMode mode);
  void ShowMoves(GameMovesContainerManager& counter, int moveData);
  Task<> ShowSetGoalPanel(std::vector<GoalEntry> goalData, int moveData, bool forceGoals,
                          int gameId, int gldLevel);
  bool IsVozozIdurMode() const { return _activeMovesContainer == vozozIdurMode; }
  void OnStreakFilled();
  Task<> FlyStreakMove();
  Task<> FlyStreakPrize(Vec2 target, float seconds);

  Ref<GameGoalContainerManager> goalContainerSmall, goalContainerBig, _activeGoalContainer;
  Ref<GameMovesContainerManager> movesContainerSmall, movesContainerBig, vozozIdurMode,
      _activeMovesContainer;
  Ref<GameStreakContainerManager> streakBarManager;
  // The daily challenge's timer, while one runs.
  Ref<HudAddition> dailyChallengeGamesHudView;
  Ref<Node> _bar, _portrait, characterContainer, goalSectionCanvas;
  Vec2 streakAddTarget{0};
  bool _panelWasActive = false;
};

}  // namespace mm
