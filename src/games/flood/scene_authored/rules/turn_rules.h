#pragma once

#include <optional>
#include <span>
#include <vector>

#include "games/flood/scene_authored/rules/board.h"

namespace mm::flood::scene_authored {

// What one colour change did, for the views and the level's flow.
struct ChangeResult {
  // False when the colour was the shape's already, and nothing happened.
  bool changed = false;
  // The cells that joined the shape, in order.
  std::vector<Cell> absorbed;
  // Bombs whose counters fell, and those of them that reached 0.
  std::vector<Cell> ticked;
  std::vector<Cell> exploded;
  // Bombs that the grown shape now covers.
  std::vector<Cell> defused;
};

struct UndoResult {
  bool refundsMove = false;
  // The cells that left the shape.
  std::vector<Cell> unmarked;
  // Bombs whose counters rose.
  std::vector<Cell> raised;
};

// The shape that the player recolours, and the moves, bombs, undo and booster of one stage.
class TurnRules {
 public:
  explicit TurnRules(Board board) : _board(std::move(board)) {}

  // Makes the start shape from the first start cell on the board, or else from the first tile of
  // the leftmost column. Returns the bombs that it covers.
  std::vector<Cell> SetInitialShape(std::span<const Cell> cells);

  // Recolours the shape and absorbs the tiles of that colour that touch it. A player's move also
  // counts the bombs down, before the grown shape defuses those that it covers.
  ChangeResult ChangeMarked(int tileIndex, bool changeMoves);

  bool canUseUndo() const { return !_undoStates.empty(); }
  // Nothing without a snapshot.
  std::optional<UndoResult> undoMove();

  // The colour that the booster takes next: the one that most tiles bordering the shape have.
  // Nothing when no tile of another colour borders it. The two changes that follow are undone
  // without a refund.
  std::optional<int> NextBoosterColor() const;
  void StartBoosterChange();

  // Play-on after a bomb: every bomb back to its start counter, the covered ones too. Returns them.
  std::vector<Cell> RestoreBombs();

  // How many tiles a change to that colour would take in.
  int GainOf(int tileIndex) const;

  // The whole board has one colour.
  bool checkWin() const;
  // For the tutorial: the colour of the first tile, by rows from the top, that the shape does not
  // have.
  std::optional<int> HintColor() const;

  const Board& GetBoard() const { return _board; }
  int CurrentColor() const { return _currSelected; }
  bool isButtonPressed(int tileIndex) const { return tileIndex == _currSelected; }
  const std::vector<Cell>& Shape() const { return _markedLocations; }
  bool IsBoosterState() const { return _lastMoveBooster; }

 private:
  void addToMarked(Cell cell);
  void unlockLock(Cell lock);
  bool Joins(Cell cell, int color) const;
  void FloodFrom(Cell cell, int color);
  void changeMarkedColor(int color, bool addToHistory);
  std::vector<Cell> CountDownBombs(std::vector<Cell>& exploded);
  std::vector<Cell> DefuseUnderShape();

  Board _board;
  int _currSelected = -1;
  std::vector<Cell> _markedLocations;
  std::vector<Board::Snapshot> _undoStates;
  std::vector<int> _previewUndo;
  std::vector<int> _sizeUndo;
  bool _lastMoveBooster = false;
  int _undoCount = -1;
};

}  // namespace mm::flood::scene_authored
