#pragma once

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

// Makes the multicolour dots that opened gift boxes give. How they join a chain is Chain's matter.
class MulticolorDots : public Mechanic {
 public:
  static constexpr int MULTICOLOR_TILES_AMOUNT = 3;

  using Mechanic::Mechanic;

  // Starts the gift-box step of a move.
  void ForgetPicks();
  // The dots for one box's bottles; fewer than three when the board has no more.
  Dots PickRandomTilesForColorful();
  Cells PickedCells() const { return CellsOf(_tilesToChangeToMultiColor); }

  void TurnTileIntoMultiColor(Dot& dot);
  // Turns the picked dots whose bottles have not landed yet.
  void SetRandomMulticolorTiles();
  // A little later, makes up for the bottles that found no dot.
  Task<> MulticolorLeftOvers();
  bool IsCreatingMultiColor() const { return _leftOverRuns > 0; }
  void SyncMultiColor();

 private:
  Dots _tilesToChangeToMultiColor;
  int _leftOverMultiColorTiles = 0;
  int _leftOverRuns = 0;
};

}  // namespace mm::connect_dots
