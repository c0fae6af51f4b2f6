#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"
#include "games/common/input_holds.h"
#include "games/common/level_game.h"
#include "games/matching/card_solitaire/levels/level_data.h"
#include "games/matching/card_solitaire/rules/solitaire.h"

namespace mm {
class GameRoot;
class LevelLifecycle;
class Text;
class TutorialHand;
}  // namespace mm

namespace mm::card_solitaire {

class CardMatch_SoundManager;
class CardMatch_TouchManager;
class TableView;

// What a level plays: its authored entry, or, past the list, a layout of the pool.
struct LevelSource {
  int authoredCount = 0;
  std::optional<SolitaireLevel> authored;
  std::optional<CardLayout> pooled;
};

// One level of the solitaire from its first board to its end: it builds each board, times the
// moves that the rules make, and decides the outcome.
class CardMatch_LevelMaster : public Node, public LevelGame {
 public:
  static constexpr int GAME_ID = 7;

  CardMatch_LevelMaster(GameRoot& root, LevelSource source);

  // Sets up and starts a board of the host's level `platformLevel`.
  void setupLevel(int platformLevel);

  // The player's moves, from the touch manager.
  void PlayBoardCard(int id);
  void TakePotCard();

  // The road's questions: the boosters, the play-on and the boards within the level.
  std::vector<BoosterAction> Boosters() override;
  void OnBoosterOverlay(bool shown, int boosterId) override;
  void Revive(FailMode failMode) override;
  // The host hears the cards left in the pot.
  int MovesLeft() const override { return static_cast<int>(game->Pot().size()); }
  bool HasNextBoard() const override { return levelWithinCount > 0; }
  void PlayNextBoard() override;
  void BeforeEndHeard() override;

  bool canUseUndo() const { return game->CanUndo(); }
  Task<> undoLastCard();
  Task<> shuffleTilesTween();
  void PrepareJoker();
  void activateBoosterOverlay(bool visible);

  // Hints.
  std::vector<int> getActiveMatching() const { return game->ActiveMatching(); }
  void animateMatching(float seconds);
  void shakeMatching();
  void cancelAllIdleAnims();
  bool changeTutorialHelp();
  void showHelp(bool show);

  bool InputUsable() const;
  // A special tile's new face is still to be shown.
  bool SpecialChangePending() const;

  GameRoot& root;
  std::unique_ptr<Solitaire> game;
  Ref<TableView> table;
  Ref<CardMatch_TouchManager> touchManager;
  BoardContext context;
  bool streakAnimating = false;

 private:
  class HudStreak;

  void Build() override;
  void OnCreate() override;
  void ChooseBoard();
  void Align();
  Task<> waitAlign();
  Task<> waitCalc();
  Task<> waitSuccess(float seconds);
  void checkSuccess();
  void setGoalNum(int count);
  void finishLevel(bool success, FailMode failMode);
  void ClearAfterEnd();
  void ShowSpecialChanges(const SpecialChanges& changes);
  void HoldForBomb();
  void startStreakBonus();
  Task<> animateLastReserve();
  void addWildCard();
  Task<> waitTouchEnable();

  void activateTutorialOverlay(int platformLevel);
  void closeTutorialOverlay();
  void liftTutorialCards(bool lift);
  void setTutorialText();
  void showTutorialHand(int id);
  void setHandUI(bool fromPot);
  Task<> positionHand();

  LevelLifecycle& _lifecycle;
  const LevelSource _source;
  std::unique_ptr<StreakBar> _streak;
  std::optional<BoardParameters> _board;
  int levelWithinCount = 0;
  int platformLevelNumber = 1;
  bool goalSet = false;
  float _specialLockUntil = 0;
  int _boardSerial = 0;
  InputHolds::Hold _shuffleHold, _bonusHold, _bombHold;
  // The board and the booster buttons wait for a board's deal, and for a play-on to settle.
  InputHolds::Hold _dealHold, _playOnHold;
  std::vector<int> _tutorialLifted;
  Ref<TutorialHand> _hand;
  Ref<Text> tutorialLabel, tutorialLabel2;
  Ref<Node> streakBonus;
  Task<> _align, _calc, _handStep;

  friend class CardMatch_TouchManager;
};

}  // namespace mm::card_solitaire
