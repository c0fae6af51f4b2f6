#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "games/column_drop/levels/level_data.h"
#include "games/column_drop/rules/clearing.h"
#include "games/column_drop/rules/preview_queue.h"
#include "games/common/input_holds.h"
#include "games/common/level_game.h"
#include "hosting/records/fail_mode.h"

namespace mm {
class GameRoot;
class LevelLifecycle;
class SafeArea;
class TutorialHand;
}  // namespace mm

namespace mm::column_drop {

class BoardView;
class InputManager;
class PreviewView;

// A drop that can be taken back: the board, the previews and the board's height before it.
struct GameUndoData {
  Grid saved_board_data;
  float saved_camera_y_pos = 0;
  std::vector<Preview> previous_selection_data;
  bool undo_next_block = true;
};

// One level of the column-drop game: its board, previews, moves, streak, undo, boosters, tutorials
// and outcome.
class LevelManager : public Node, public LevelGame {
 public:
  static constexpr int GAME_ID = 5;
  // Through the first seven levels the streak bar stays hidden.
  static constexpr int kLastLevelWithoutStreak = 7;
  static constexpr int kStreakMode = 1;

  LevelManager(GameRoot& root, const LevelData& level);

  // A tap on a column; false when it is refused.
  bool AddBlock(int column);
  // Whether a tap would be taken now, as the bot asks before it taps.
  bool TakesTaps() const;
  int getMovesRemaining() const { return max_moves - moves_made; }

  // The road's questions: the boosters, the revive and the moves left at the end.
  std::vector<BoosterAction> Boosters() override;
  void OnBoosterOverlay(bool shown, int boosterId) override;
  void OnUnknownBooster(int boosterId) override;
  void Revive(FailMode failMode) override;
  void OnPlayResumed() override;
  int MovesLeft() const override { return getMovesRemaining(); }

  bool canUseUndo() const { return !game_undo_history.empty(); }
  void activateBoosterOverlay(bool visible, int boosterIndex);

  const Grid& Board() const { return _grid; }
  const PreviewQueue& Previews() const { return _previews; }
  BoardView& View() const { return *_view; }

 private:
  // level_manager.cpp: set-up, moves, streak and the end of the level.
  void Build() override;
  void OnCreate() override;
  void AdjustSafeAreas();
  void Align();
  Task<> settleLevelStart();
  Task<> animateTopBarStart();
  void setupMovesLimit(int limit, bool reset);
  bool OnLevelMove();
  void reduceMoves();
  void reset_matching_sequence();
  void increment_matching_sequence();
  void streakBarFilled();
  void checkForFailureThroughFullBoard();
  bool checkForWinningCondition();
  Task<> waitFail(int movesRemaining, FailMode levelFailMode);
  void bombExplode();
  void FillPreviews();
  void OnTestKey(Key key);

  // level_turn.cpp: a drop and the board check that follows it.
  bool addBlock(int column);
  Task<> AnimateInsertingNewBlock(int column);
  Task<> checkCombos(bool consumeBlock, bool nextTopBarTile, bool moveChange);
  void CountDownBombs();
  Task<> PlayPhases(std::vector<Phase> phases);
  void PlaySounds(const Phase& phase);
  Task<> animateComboSwapTrail(Trail trail);
  void refreshNextTiles();
  Task<> CheckRowsAndAdjustGridPosition();

  // level_boosters.cpp: undo, the firecrackers, the joker, and the rows of a revive.
  void save_board_state();
  Task<> undo_move();
  Task<> reverseLastBlockPosition();
  void startFirecrackers();
  void firecrackerExplodeBlock(Ref<Node> target);
  Task<> joker();
  void launchJoker();
  Task<> explodeTiles(std::vector<Cell> cells);
  std::vector<Cell> RowsToExplode(int count) const;

  // level_tutorials.cpp: the lessons of the first levels and of each hindrance.
  void startLevelTutorial();
  void SetLevelTutorial();
  Task<> waitStartTutorialType(std::string type);
  void closeBlockedTutorial();
  void closeTutorialOverlay();
  void setTutorialOverlaySorting(bool active, const std::string& type);
  Task<> AnimateFirstLevel();
  Task<> PointTutorialHand(int column, float beforeDelay);
  void SetNextTutorialStep();
  bool EvaluateCurrentTutorialStep(int column) const;

  GameRoot& _root;
  LevelLifecycle& _lifecycle;
  const LevelData _level;
  // The host's level, from 1, which picks the tutorials.
  const int current_level;
  Grid _grid;
  Clearing _clearing{_grid};
  PreviewQueue _previews;

  Ref<BoardView> _view;
  Ref<PreviewView> _previewView;
  Ref<InputManager> _input;
  Ref<TutorialHand> _hand;
  Ref<Node> _boosterOverlay;
  // What the top and the bottom bar keep clear of notches, system bars and an ad banner.
  Ref<SafeArea> topBarSafeArea, bottomBarSafeArea;

  int max_moves = 0;
  int moves_made = 0;
  int reviveType = -1;
  int tutorial_stage = 0;
  std::string currentTutorialType;
  std::vector<int> tutorialSteps;
  int tutorialIndex = 0;
  Task<> handCor;
  bool matchLock = false;
  bool streakEnabled = false;
  bool streakBonusPending = false;
  bool tutorialSet = false;
  bool sfxLock = false;
  int sfxCount = 0;
  Task<> _drop;
  // A drop, from the tap until its board has settled, and a clear of a booster or a revive hold
  // the board and the booster buttons; so does a fail while it waits, until a drop ends or the
  // play-on takes effect. The drops alone wait for the level's start to settle and for the
  // previews to fill.
  InputHolds::Hold _dropHold, _clearHold, _failHold, _settleHold, _previewsHold;
  std::optional<Cell> _lastShot;
  std::vector<GameUndoData> game_undo_history;
  std::vector<Ref<Node>> blocksToExplode;
  std::vector<Cell> _firecrackerCells;
};

}  // namespace mm::column_drop
