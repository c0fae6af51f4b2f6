#pragma once

#include <memory>
#include <vector>

#include "engine/core/task.h"
#include "games/common/input_holds.h"
#include "games/common/level_game.h"
#include "games/common/view_controller.h"
#include "games/flood/board/board_geometry.h"
#include "games/flood/model/level_player_data.h"
#include "games/flood/rules/level_rules.h"
#include "games/flood/scene/feature_view_controller.h"
#include "games/flood/scene/level_view.h"

namespace mm::flood {

class BoardViewController;
class DozodIzodarManager;
class InputController;
class SoundController;
class TileView;

// One level in play: its board of tile views, the rules that play on it, the moves on the top
// bar, undo, the automatic colour change and play-on, on the shared road of one level.
class LevelViewController : public ViewController<LevelViewController, LevelView>,
                            public RulesHost,
                            public LevelGame {
 public:
  // The colour booster's number of changes, and the pause after each.
  static constexpr int kAdjacentChanges = 2;
  static constexpr float kAdjacentChangeSeconds = 0.3f;

  // `gldLevelIndex` is the number of the level's file, which the end reports.
  LevelViewController(DozodIzodarManager& root, LevelPlayerData level, int gldLevelIndex);

  // Builds the tile views, their outlines and the starting shape.
  void LoadView();
  // The board, the features and the top bar, once the level view has loaded.
  Task<> LoadFeatures();

  DozodIzodarManager& Manager() const { return _root; }
  LevelPlayerData& PlayerData() { return _level; }
  LevelRules& Rules() { return *_rules; }
  const BoardGeometry& Geometry() const { return *_geometry; }
  BoardViewController& Board() const { return *_board; }
  InputController& Input() const;
  SoundController& Sounds() const;
  const FeatureViewControllers& FeatureControllers() const { return _features; }

  // Null off the board and on an empty cell.
  TileView* GetTile(Cell position) const;
  const std::vector<TileView*>& TileList() const { return _tileList; }
  std::vector<TileView*> GetVerticalLine(int x) const;
  std::vector<TileView*> GetHorizontalLine(int y) const;
  Vec2 GetTileLocalPosition(Cell position) const {
    return _geometry->GetTileLocalPosition(position);
  }
  Vec2 GetTileLocalPosition(Vec2 position) const {
    return _geometry->GetTileLocalPosition(position);
  }
  // The middle of the cell on the canvas.
  Vec2 GlobalPositionOf(Cell position) const;
  // The cell under a point of the canvas, on the board or not.
  Cell CellAt(Vec2 global) const;

  // The host's goal intro has been hidden; the shape's drawing waits for it.
  bool IsLevelStarted() const;
  // An effect of the rules or the colour booster is under way.
  bool IsBusy() const;

  // Draws the board and every feature's views in that layer from that order.
  void SetSorting(SortingLayer layer, int order);
  void ActivateBoosterOverlay(bool visible);
  bool BoosterOverlayActiveInHierarchy() const;

  void UndoMove() { _rules->UndoMove(); }
  bool CanUseUndo() const { return _rules->CanUseUndo() && !IsBusy(); }
  bool CheckWin() const { return _rules->CheckWin(); }
  // The colour booster: two automatic colour changes.
  void DoubleAdjacentChange();
  // For the debug options.
  void SetMoveCountdown(int moveChange) { _rules->SetMoveCountdown(moveChange); }
  void BackdoorTryToSpawnPainters(int countAdded) {
    _rules->BackdoorTryToSpawnPainters(countAdded);
  }

  // The road's questions: the boosters, the play-on, and the end that waits for the board.
  std::vector<BoosterAction> Boosters() override;
  bool CanInteractBooster() const override;
  void OnBoosterOverlay(bool shown, int boosterId) override;
  void Revive(FailMode failMode) override;
  int MovesLeft() const override;
  bool HoldsEnd() const override;
  void BeforeEndHeard() override;

  // The rules' side of the scene.
  void UpdateMoves(int change) override;
  int MovesShown() const override;
  void OnLevelFinished(bool success, FailMode failMode) override;
  bool IsLevelEnded() const override;
  void PlaySound(std::string_view name) override;
  void CreatePlayerShapeLayer() override;
  void SetupPlayerShapeLayer(std::span<const Cell> shape, std::span<const Cell> added,
                             std::span<const Cell> removed) override;
  void UndoBoardData() override;
  void DetachShapeData(Cell position) override;
  void OnTileRecolored(Cell position) override;
  void OnTileMarked(Cell position, bool marked) override;

 private:
  void Build() override;
  void OnCreate() override;
  void LoadColorBoardView();
  void SetOuterBorders();
  void SetUpTopBar();
  void OnGoalPanelHidden();
  bool AreEffectsRunning() const;
  Task<> MultiChangeAdjacent(int adjacentAmount);

  DozodIzodarManager& _root;
  LevelPlayerData _level;
  const int _gldLevelIndex;
  std::unique_ptr<LevelRules> _rules;
  std::optional<BoardGeometry> _geometry;
  Ref<BoardViewController> _board;
  FeatureViewControllers _features;
  std::vector<TileView*> _tileGrid;
  std::vector<TileView*> _tileList;
  int _levelNumber = 0;
  // The colour booster's changes; the board is busy while they run.
  Task<> _adjacentChanges;
  // Taps are refused while the booster overlay shows.
  InputHolds::Hold _overlayHold;
};

}  // namespace mm::flood
