/*
 * Plays one game of column drop on the rules, without the app: PlayLevel takes turns until one
 * decides the game or the moves run out. A turn drops a block, clears what matches, hands out
 * specials, counts the bombs down and then judges the board, in that order. The grid, previews and
 * generator carry over from turn to turn.
 */
#include "tools/levels/make_column_drop_levels/simulation.h"

#include "games/column_drop/rules/clearing.h"
#include "games/column_drop/rules/drop_choice.h"
#include "platform/random.h"

namespace mm::column_drop {
namespace {

// On this level a group of four always gives a line clearer across.
constexpr int kAcrossOnlyLevel = 2;

class Play {
 public:
  Play(const LevelData& level, int levelNumber, uint64_t seed)
      : _grid(level.Columns()), _previews(level.queue), _level(levelNumber), _random(seed) {
    _previews.setNextBlock(_grid.reCalculate_block_type_counter(), _random);
  }

  // One drop and all that follows it; the outcome once the level has ended.
  std::optional<bool> Turn() {
    const std::vector<int> columns = BestColumns(_grid, _previews.Selected());
    if (columns.empty()) return false;
    const int column = _random.Pick(columns);
    const Cell landing{column, _grid.grid_cur_y[column] - 1};
    const Preview block = _previews.Selected();
    _grid.At(landing).state = block.state;
    _grid.At(landing).mode = block.mode;
    // The queue moves on after the block is copied to the grid and before the clearing, so
    // specials go into the queue as it stands after this drop.
    _previews.TickNextSelection(_grid.reCalculate_block_type_counter(), _random);
    for (const Phase& phase : _clearing.checkCombos(landing)) {
      for (const Trail& trail : phase.trails) {
        const int slot = _previews.getNextIndex();
        if (const auto special = SpecialOf(trail.amount, _level == kAcrossOnlyLevel, _random)) {
          _previews.SetSpecial(slot, *special);
        }
      }
    }
    _clearing.all_matching_combo = 0;
    _grid.changeBombAmounts(-1);
    _grid.unsetAllGlassChanges();
    // The win is tested first, so a drop that empties the board wins whatever the loss tests would
    // say.
    if (_grid.boardIsEmpty()) return true;
    if (!_grid.ExplodedBombs().empty() || _grid.hasNoOptions()) return false;
    _previews.refreshNextTiles(_grid.reCalculate_block_type_counter(), _random);
    return std::nullopt;
  }

 private:
  // Members are built in the order declared here, and _clearing needs a finished _grid.
  Grid _grid;
  Clearing _clearing{_grid};
  PreviewQueue _previews;
  int _level;
  Random _random;
};

}  // namespace

PlayResult PlayLevel(const LevelData& level, int levelNumber, int moves, uint64_t seed) {
  Play play(level, levelNumber, seed);
  for (int move = 1; move <= moves; ++move) {
    // The condition asks whether there is an outcome, not whether it is a win: a loss ends the
    // play too.
    if (const std::optional<bool> outcome = play.Turn()) return {*outcome, move};
  }
  return {false, moves};
}

}  // namespace mm::column_drop
