#pragma once

#include <array>
#include <optional>
#include <random>
#include <vector>

#include "engine/draw/image.h"
#include "games/block_placement/template/game_play.h"
#include "games/block_placement/template/game_play_settings.h"
#include "games/block_placement/template/input_manager.h"
#include "games/block_placement/template/level_layout.h"
#include "games/block_placement/template/mode_settings.h"
#include "games/block_placement/template/shape_supply.h"
#include "games/block_placement/views/shape_container.h"
#include "games/common/level_game.h"
#include "hosting/records/fail_mode.h"

namespace mm {
class GameRoot;
class LevelLifecycle;
class Spotlight;
}  // namespace mm

namespace mm::block_placement {

class BlockShape;
class BoardView;
class HandTutorial;
class TimeModeProgresssBar;

// One level of the game: the board and its rules, the three offered pieces, the goals on the top
// bar, the boosters, and the end.
class RarizOrud_LevelManager : public Node, public ShapeInput, public LevelGame {
 public:
  static constexpr int kSlots = 3;

  RarizOrud_LevelManager(GameRoot& root, Orvane::BlockLevel level,
                         const Orvane::GamePlaySettings& settings);

  // The road's questions: the boosters and the play-on; the end reports no moves.
  std::vector<BoosterAction> Boosters() override;
  // The booster overlay keeps the buttons shut until it has closed, also once its booster is
  // spent; the road sees to the goal intro and the lesson.
  bool CanInteractBooster() const override;
  void OnBoosterOverlay(bool shown, int boosterId) override;
  void OnUnknownBooster(int boosterId) override;
  void Revive(FailMode failMode) override;
  void AfterEndHeard(bool isSuccess) override;

  // Whether a press on a piece would now pick it up.
  bool AcceptsPieces() const;

  bool canUseUndo() const { return rules.canUseUndo(); }
  void undoLastPlacedBlock();
  void LaunchFirecrackers();
  void ActivateRotateBooster();
  void OpenBoosterOverlay();
  void CloseBoosterOverlay();

  // The rescue by the reason the game ended, and its parts, in level_rescue.cpp. The host's
  // play-on goes its own way.
  void PerfromRescueAction(Orvane::GameOverReason reason);
  bool CanRescueGame() const { return !rescueDone && currentModeSettings.allowRescueGame; }
  void ClearBoardLinesForRescue(int customAmount);
  void RemoveCriticalBombs();

  // The time bar, in modes with time limits; 0 seconds in the others.
  int GetRemainingTimer() const;
  const TimeModeProgresssBar* TimeBar() const { return timeModeProgresssBar.Get(); }
  void PauseGame() { OnGamePausedEvent.Raise(kGameMode, true); }
  void ResumeGame() { OnGamePausedEvent.Raise(kGameMode, false); }
  // A game over of the screen's own: the saved game goes and the time bar stops.
  void OnGameOver();
  Event<Orvane::GameMode, bool> OnGamePausedEvent;
  Event<Orvane::GameMode> OnGameOverEvent;
  const Orvane::GameModeSettings& ModeSettings() const { return currentModeSettings; }
  // The numbers of the mode block that the time bar and the counter bombs go by. The seconds for a
  // line break are given by the mode, but no line break adds them.
  int timeModeInitialTimer() const { return currentModeSettings.timeSettings.initialTime; }
  int timeModeAddSecondsOnLineBreak() const {
    return currentModeSettings.timeSettings.addSecondsOnLineBreak;
  }
  int blastModeCounter() const { return currentModeSettings.blastSettings.blastModeCounter; }
  int addBombAfterMoves() const { return currentModeSettings.blastSettings.addBombAfterMoves; }
  int totalShapesPlaced() const { return supply.totalShapesPlaced(); }

  const Orvane::GamePlay& Rules() const { return rules; }
  BoardView& Board() const { return *view; }
  const ShapeContainer& Slot(int slot) const { return *slots[static_cast<size_t>(slot)]; }
  bool IsRotateBoosterActive() const { return rotateBoosterActive; }
  int TutorialStep() const { return tutorial_active; }
  // Which slot's piece the tutorial lets move, as the press sees it.
  int TutorialStepSlot() const { return currTutorialStep; }
  // Whether the tutorial takes a piece on these cells; outside it, any place.
  bool IsTutorialPlace(const std::vector<Cell>& cells) const {
    return CheckTutorialHighlights(cells);
  }

  GameRoot& root;
  // The level that the host is told: the player's, cycled past the end of the list.
  const int current_level;
  // Every level plays the 9×9 mode.
  static constexpr Orvane::GameMode kGameMode = Orvane::GameMode::Mode_9X9;

 private:
  // Set up and the end.
  void Build() override;
  void OnCreate() override;
  void BuildBoard();
  void ShowGoals();
  void UpdateGoals();
  void Align();
  void OnLevelComplete();
  void ReportLoss(FailMode failMode);
  void ShowSpecialTilesTutorial();
  void SaveProgress();
  Orvane::ProgressData ProgressRecord() const;

  // The time bar and the counter bombs, in level_modes.cpp.
  void BuildTimeBar(float boardTop);
  void StartTimeBar(const std::optional<Orvane::ProgressData>& record);
  void PlaceBombAtRandomPlace();
  void CountDownBombs();

  // The pieces: press, drag, preview and drop, in level_pieces.cpp.
  void OnShapePressed(BlockShape& shape, Vec2 point) override;
  void OnShapeDragBegin(BlockShape& shape, Vec2 point) override;
  void OnShapeDragged(BlockShape& shape, Vec2 point) override;
  void OnShapeReleased(BlockShape& shape) override;
  Task<> PickUp(Ref<BlockShape> shape, Vec2 point);
  void FollowFinger(BlockShape& shape, Vec2 point);
  std::optional<std::vector<Cell>> HittingCells(const BlockShape& shape) const;
  bool CheckTutorialHighlights(const std::vector<Cell>& cells) const;
  void CheckCanPlaceShape(BlockShape& shape);
  void StopHighlight();
  // The grey marks of the cells that the tutorial step's piece must cover.
  void ShowTutorialTargets();
  bool TryPlacingShape(BlockShape& shape);
  void ShowPlacement(BlockShape& shape, const std::vector<Cell>& cells,
                     const Orvane::PlacementResult& result);
  void ForceRelease(BlockShape& shape, bool canPlaceShape);
  void TickBombs(const std::vector<Cell>& spared);
  // The stars of cleared cells fly to their goals on the top bar.
  void FlyStars(const std::vector<Cell>& cleared);

  // The supply of pieces, in level_supply.cpp.
  void FillAllShapeContainers();
  void FillShapeInContainer(int slot, float startX, float seconds, float delay);
  void OnShapePlaced();
  void UpdateShapeContainers();
  void ResetAllShapes();
  bool CheckBlockShapeCanPlaced();
  void CheckAllShapesCanbePlaced();
  Task<> WaitCheckPlacement(float timeWait, bool losesWhenNoneFits);
  std::vector<Orvane::Shape> OfferedShapes() const;

  void OnFirecrackerLanded(Ref<Node> target);
  void ClearCells(const std::vector<Cell>& cells);
  void AdvanceTutorial();
  void ShowTutorialStep();

  LevelLifecycle& _lifecycle;
  const Orvane::BlockLevel level;
  const Orvane::GameModeSettings currentModeSettings;
  // The level's own numbers; the queue of pieces is shuffled apart from them.
  std::mt19937 random;
  Orvane::GamePlay rules;
  Orvane::BlockShapesController supply;
  Orvane::InputManager inputManager;

  Ref<Node> _layer;
  Ref<BoardView> view;
  std::array<Ref<ShapeContainer>, kSlots> slots;
  Ref<Image> rotatorObjects;
  Ref<Spotlight> _spotlight;
  Ref<HandTutorial> tutorial;
  Ref<TimeModeProgresssBar> timeModeProgresssBar;
  // Where counter bombs fall is shuffled apart from the level's seed, as the queue is.
  std::mt19937 _bombShuffle;
  // The cells of the lines that the last placement completed, still shown while they clear.
  std::vector<Cell> _clearingCells;
  // Placed pieces that undo may bring back, oldest first, beside the rules' undo steps.
  std::vector<Ref<BlockShape>> lastBlockShapes;
  std::vector<std::pair<Ref<Node>, Cell>> blocksToExplode;
  std::vector<Cell> highlightingBlocks;
  std::vector<Cell> litCells;

  Ref<BlockShape> currentShape;
  Ref<BlockShape> rotateBlock;
  bool tilePicked = false;
  bool rotateBoosterActive = false;
  // 1 to 3 while a step of the first level's tutorial runs.
  int tutorial_active = 0;
  int currTutorialStep = -1;
  // Only the first hand of the level waits long.
  bool firstWait = true;
  int totalLinesBefore = 0;
  bool rescueDone = false;
  // The booster whose overlay was opened last.
  int previousBoosterIndex = -1;
};

}  // namespace mm::block_placement
