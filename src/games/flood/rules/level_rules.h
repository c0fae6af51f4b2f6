#pragma once

#include <optional>
#include <vector>

#include "games/flood/model/level_player_data.h"
#include "games/flood/model/tile_library.h"
#include "games/flood/rules/flood_feature.h"
#include "games/flood/rules/rules_host.h"

namespace mm::flood {

// A cell of the board as the turn sees it: its tile, the colour it shows and whether a tap on it
// may play.
struct BoardTile {
  TilePlayerData* model = nullptr;
  int colorIndex = -1;
  bool clickable = true;

  bool IsMarked() const { return model->HasMarkedModifier(); }
};

// The rules of one level in play: the shape, the colour turn and its flood, the moves, the win and
// the loss, undo and the automatic colour change. They change the level's model in place and tell
// the scene and the features what happened; they know nothing of frames or drawing.
class LevelRules {
 public:
  enum class TapResult {
    // No moves are left: the tap is not even felt.
    Ignored,
    // Felt, but the tile may not be played.
    Refused,
    Played,
  };

  LevelRules(LevelPlayerData& level, const TileLibrary& library, RulesHost& host,
             Features features = {});
  LevelRules(const LevelRules&) = delete;
  LevelRules& operator=(const LevelRules&) = delete;

  // Features that need the rules are made after them and joined here, before the starting shape.
  void SetFeatures(Features features) { _features = features; }
  // Builds the starting shape. Tiles that join run their features and the win test.
  void SetInitialShape();

  LevelPlayerData& PlayerData() { return _level; }
  const TileLibrary& Library() const { return _library; }
  // Null off the board and on an empty cell.
  BoardTile* GetTile(Cell position);
  const BoardTile* GetTile(Cell position) const;
  bool IsTileOnBoard(Cell position) const { return GetTile(position) != nullptr; }
  // The cells with tiles: column by column from the left, each from the bottom.
  const std::vector<Cell>& TileCells() const { return _cells; }
  // The player's shape in the order its tiles joined.
  const std::vector<Cell>& MarkedTiles() const { return _markedTiles; }
  // The colour of the shape's first tile, -1 without a shape.
  int ShapeColor() const;
  bool InShape(Cell position) const;

  TapResult Tap(Cell position);
  void AddTilesOfTheColorToMarkedShapeAndRecolorIt(int colorIndex, bool changeMoves);
  int CheckNeighbours(Cell position, int tileIndex);
  void AddTileToMarkedShape(Cell position);
  // Takes the tile out of the shape and its drawing; its Marked modifier is the caller's.
  bool TryToRemoveTileFromMarkedShape(Cell position);
  void SetIndex(Cell position, int colorIndex);
  void SetMarked(Cell position, bool marked);
  void UpdatePickableTilesState(int selectedColorIndex);
  bool IsNeighborOfTheShape(Cell position) const;
  bool CheckWin() const;
  int GetFirstUnmarkedColorIndex() const;

  void SetMoveCountdown(int moveChange);
  // The HUD's counter reached 0.
  void FailLevel() { FailLevelCheck(false); }
  // After an effect that holds the loss has ended, with the count already lowered.
  void FailLevelCheck(bool isPainter);
  void FinishLevel(bool success, FailMode failMode);

  void SaveUndoState();
  void ClearUndoHistory() { _modelsHistory.clear(); }
  bool CanUseUndo() const { return !_modelsHistory.empty() && !CheckWin(); }
  bool CanUseComplete() const { return !CheckWin(); }
  void UndoMove();

  // One change of the automatic colour change; false when no colour could be taken.
  bool ChangeToAdjacentColor();
  // The host's play-on, once the level is played again.
  void RevivePlayer(int extraMoves);
  // After a feature brought tiles in outside a turn.
  void FIX_UpdateAfterPainter();
  // As if a turn had brought in that many tiles.
  void BackdoorTryToSpawnPainters(int countAdded);

 private:
  void BuildBoard();
  void StartShapeAt(Cell position, int color, std::span<const Cell> steps);
  int SumOverFeatures(int (FloodFeature::*measure)() const) const;
  void AfterTurn(const TurnOutcome& turn);

  LevelPlayerData& _level;
  const TileLibrary& _library;
  RulesHost& _host;
  Features _features;
  std::vector<BoardTile> _grid;
  std::vector<Cell> _cells;
  std::vector<Cell> _markedTiles;
  std::vector<LevelPlayerData> _modelsHistory;
};

}  // namespace mm::flood
