#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "games/common/level_game.h"
#include "games/pipe_connect/rules/pipes.h"

namespace mm {
class GameRoot;
class LevelLifecycle;
class Spotlight;
}  // namespace mm

namespace mm::pipe_connect {

class BoardView;
class PipeConnect_HandTutorial;
class PipeConnect_TouchManager;

// One level of the game: its board, its moves, its tutorial and its outcome, on the shared road of
// one level.
class PipeConnect_LevelManager : public Node, public LevelGame {
 public:
  PipeConnect_LevelManager(GameRoot& gameRoot, const spawnLevel& level);

  // The road's questions: the help booster, the play-on and the moves that the end reports.
  std::vector<BoosterAction> Boosters() override;
  void OnBoosterOverlay(bool shown, int boosterId) override;
  void Revive(FailMode failMode) override;
  int MovesLeft() const override;
  // The level is played: it has started, and its end is not decided.
  bool IsPlaying() const;

  // Spends a move.
  void setMoveCountdown();
  bool checkIfMovesCanBePerformed() const;
  // Wins a full board, or points at the empty cells once every pair is joined.
  void checkForWin();
  void stopFillTextAnim();

  // On the first level, shows the route of the next pair to join.
  void activateHandPointer();
  // Whether the tutorial lets the player take up that pair.
  bool isTutorialMatch(int pair) const { return currentTutorialIndex.value_or(pair) == pair; }
  void activateBoosterOverlay(bool visible);
  bool IsTutorialLevel() const { return levelNumber == 0; }

  GameRoot& root;
  // The place in the list of levels, from 0.
  const int levelNumber;
  const Board board;
  Pipes pipes{board};

  Ref<BoardView> view;
  Ref<PipeConnect_TouchManager> touchManager;
  Ref<PipeConnect_HandTutorial> handPointer;

 private:
  void Build() override;
  void OnCreate() override;
  void Align();
  void playFillTextAnim();
  // The move that emptied the counter may yet win the level, so the loss waits for its frame.
  Task<> failLevel();
  void finishLevel(bool success);

  LevelLifecycle& _lifecycle;
  const int _moveCount;
  std::optional<int> currentTutorialIndex;
  Ref<Spotlight> _spotlight;
};

}  // namespace mm::pipe_connect
