#pragma once

#include <optional>
#include <vector>

#include "games/merge_shooter/levels/level_data.h"
#include "games/merge_shooter/rules/board.h"
#include "games/merge_shooter/rules/goals.h"
#include "games/merge_shooter/rules/merges.h"
#include "games/merge_shooter/rules/number_queue.h"

namespace mm {
class Random;
}

namespace mm::merge_shooter {

enum class StepKind {
  // The shot tile stuck in its cell.
  Land,
  // The lowest tile of a full column took the shot tile in.
  ShooterMerge,
  Merge,
  // Tiles closed the gaps of their columns.
  Rise,
  // A rocket tile landed and fired along its lines.
  Rocket,
  // The shuffle swapped tiles: each rise is a tile that moved to another cell.
  Shuffle,
  // Tiles left the board: a revive's clearing, or the undone shot.
  Remove,
  // A tile's number doubled where it stands.
  Double,
};

// A tile that a rocket's half passed.
struct RocketHit {
  int id = 0;
  int number = 0;
  bool doubled = false;
  bool cameraHit = false;
};

// One thing that happened to the board, for the views to show in turn.
struct Step {
  StepKind kind = StepKind::Land;
  int tileId = 0;
  Square square;
  int number = 0;
  TileType type = TileType::Basic;
  Merge merge;
  std::vector<Rise> rises;
  std::vector<RocketHit> hits;
  std::vector<int> removed;
  std::vector<GoalCredit> credits;
};

// The tile below the board that the next tap shoots, or the one beside it.
struct ShooterTile {
  int number = 0;
  TileType type = TileType::Basic;

  bool IsRocket() const { return type != TileType::Basic; }
};

// What a shot, a booster or a revive did.
struct Outcome {
  std::vector<Step> steps;
  bool spentMove = false;
  // Rockets that merges earned and that now sit on the shooter or the preview.
  int rocketsHanded = 0;
  // The shooter and the preview as dealt, before the rockets reached them.
  std::optional<ShooterTile> dealtShooter;
  ShooterTile dealtPreview;
};

// The rules of one level: the board, the shooter and its queue, the goals and the moves.
class MergeGame {
 public:
  // The level must be sound. `levelIndex` counts from 0: the second level's rockets are all
  // column rockets, for its tutorial.
  MergeGame(const spawnLevel& level, int levelIndex, Random& random);

  const Board& board() const { return _board; }
  const Goals& goals() const { return _goals; }
  const std::optional<ShooterTile>& Shooter() const { return _shooter; }
  const ShooterTile& Preview() const { return _preview; }
  int Moves() const { return _moves; }
  void SetMoves(int moves) { _moves = moves; }

  // Whether a shot up the column would land or merge with the column's lowest tile.
  bool Accepts(int column) const;
  // Whether any shot is possible.
  bool checkFail() const;
  // Shoots up the column; nothing for a column that refuses the tile, which costs no move.
  std::optional<Outcome> Shoot(int column);

  bool canUseUndo() const;
  // Takes the last shot back. The move stays spent.
  Outcome UndoStep();
  // Swaps the numbers of tiles that no equal numbers touch, and resolves what then touches.
  Outcome randomShuffle();
  // The waiting shooter tile becomes a joker.
  void activateJoker();
  // The x2 of the test keys: doubles the tile with the highest number, and resolves the board.
  Outcome doubleHighestNum();
  // Clears up to `count` tiles from the bottom up, all but cameras and the highest numbers.
  Outcome removeLastTiles(int count);

  // A camera's frame reached the HUD. Returns the credit, and shuts the cameras that are done.
  std::optional<GoalCredit> CountFrame(int cameraId);

 private:
  void PlaceStartTiles(const spawnLevel& level, Random& random);
  int NewTileId() { return _nextId++; }
  void DealShooter();
  bool checkIfLastTileMerge(int column) const;
  void Land(int column, int row, Outcome& outcome);
  void MergeLastTile(int column, Outcome& outcome);
  void FireRocket(Square square, TileType rocket, Outcome& outcome);
  // Merges and closes gaps until nothing more merges, counting goals after each merge.
  void Settle(Outcome& outcome);
  void OnMergeToRocket(int absorbed);
  void SetRocketOnNextTiles(Outcome& outcome);
  void CountGoals(Step& step);

  Random& _random;
  const int _levelIndex;
  Board _board;
  Merges _merges{_board};
  Goals _goals;
  NumberQueue _numbers;
  std::optional<ShooterTile> _shooter;
  ShooterTile _preview;
  int _moves = 0;
  int _nextId = 1;
  // The tile of each shot, with the number it had then, and every number dealt to the shooter.
  std::vector<std::pair<int, int>> _undoTiles;
  std::vector<int> _undoSteps;
  // Rockets earned in this shot, waiting for the shooter or the preview.
  std::vector<TileType> _nextTilesTypes;
  int _session = 0;
};

}  // namespace mm::merge_shooter
