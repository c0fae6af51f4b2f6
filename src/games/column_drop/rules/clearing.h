#pragma once

#include <optional>
#include <vector>

#include "games/column_drop/rules/gravity.h"

namespace mm::column_drop {

// What happened to one cell in a step of a turn, for the view and the sounds.
struct Hit {
  enum class Kind { Match, Obstacle, Fire, GlassCrack, LinkSplit };

  Cell cell;
  Kind kind = Kind::Match;
  // The cell's block before the hit.
  int state = STATE::EMPTY;
  MODE mode = MODE::SINGLE;
  // For a crack: the layers that were there before.
  int glassBefore = 0;
  // Seconds into the step, as a line clearer's flight reaches the cell.
  float delay = 0;
  // The middle cell of a cleared group flashes in its colour.
  bool flash = false;
};

// A group of 4 or more that sends a special to the first plain preview.
struct Trail {
  Cell from;
  int amount = 0;
};

// One step of a turn, and the board as it stands after it.
struct Phase {
  enum class Kind { Clear, Wave, GlassAndLinks, Fall };

  Kind kind = Kind::Clear;
  std::vector<Hit> hits;
  std::vector<Fall> falls;
  std::vector<Trail> trails;
  // Groups of 3 or more found in this step.
  int groups = 0;
  bool obstacleDestroyed = false;
  // Seconds from the start of this step to the next.
  float seconds = 0;
  Grid after;
};

// Clears groups of three or more of one colour, fires the specials they reach, cracks glass,
// splits links and lets the blocks fall, until the board settles.
class Clearing {
 public:
  static constexpr int kSmallestGroup = 3;
  // A line clearer's flight takes this long from one cell to the next.
  static constexpr float kLineStep = 0.045f;
  static constexpr float kBombDelay = 0.6f;
  static constexpr float kWaveGap = 0.2f;
  static constexpr float kGlassPassWait = 0.3f;
  static constexpr float kChainWait = 0.3f;

  explicit Clearing(Grid& grid) : _grid(grid) {}

  // The board check after a drop into `lastShot`, or at level start with none; every step up to
  // the settled board.
  std::vector<Phase> checkCombos(std::optional<Cell> lastShot);
  // Clears the given cells as one routine, as the boosters and revive do; then the chains.
  std::vector<Phase> comboFound(std::vector<Cell> cells);

  // The largest group of the turn so far; the end of the turn resets it.
  int all_matching_combo = 0;
  // Whether a group of 3 or more was found since the last call of `TakeMatched`.
  bool TakeMatched() { return std::exchange(_matched, false); }

 private:
  struct Fired {
    Cell cell;
    int state;
    MODE mode;
  };
  // One clear routine.
  struct Combo {
    std::vector<Cell> combo_blocks;
    // The cells of the wave that fires now; a line clearer passes over them.
    std::vector<Cell> currentList;
    std::vector<Fired> wave;
    std::vector<Cell> selfActivateList;
    std::vector<Cell> firecrackerBlocks;
    bool removedAny = false;
    bool blockDeleted = false;
    bool glassHappened = false;
  };

  void RunChecks(std::vector<Phase>& phases);
  std::vector<Combo> RunPasses(Phase& phase);
  void checkNeighborsMatch(Cell start, std::vector<Combo>& combos, Phase& phase);
  void spreadCheckingMatch(Cell cell, int state, std::vector<Cell>& group);
  void checkSpecialAround(Cell cell);
  Combo StartCombo(std::vector<Cell> cells, Phase& phase);
  void ClearCell(Combo& combo, Cell cell, Hit::Kind kind, Phase& phase, float delay = 0);
  void getBlockedBlocksAround(Combo& combo, Cell cell, Phase& phase);
  void RunRoutines(std::vector<Combo> combos, std::vector<Phase>& phases);
  bool FireWave(Combo& combo, Phase& phase);
  float FireLine(Combo& combo, const Fired& special, bool isRow, Phase& phase, float start);
  float FireBomb(Combo& combo, const Fired& special, Phase& phase, float start);
  void HitByLine(Combo& combo, Cell target, std::vector<Cell>& remaining, Phase& phase,
                 float delay);
  void GlassAndLinkPass(Combo& combo, Phase& phase);
  void Close(Phase& phase, std::vector<Phase>& phases);

  Grid& _grid;
  std::optional<Cell> _lastShot;
  std::vector<Cell> force_activiate_specials;
  int cur_matching_combo = 0;
  bool check_combo_again = false;
  bool _matched = false;
};

}  // namespace mm::column_drop
