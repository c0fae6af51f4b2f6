#pragma once

#include <vector>

#include "games/connect_dots/rules/chain.h"

namespace mm::connect_dots {

// One firecracker going off.
struct Blast {
  Dot* firecracker = nullptr;
  // The plain dots that this blast, and no other, destroys.
  Dots hits;
  // It was not collected itself, and goes off when another blast reaches it.
  bool waits = false;
};

// Everything that the firecrackers among some collected dots lead to.
struct ChainReaction {
  std::vector<Blast> blasts;
  // The dots destroyed besides the collected ones.
  Dots rocketAmount;
  // The cells of all the dots, cameras and gift boxes that the lines cross.
  Cells crossedDots;
  Dots cameras;
  Dots giftBoxes;
};

ChainReaction getRocketTiles(const Board& board, const Dots& collected);

// The cells of the column from the bottom, then of the row from the left, as the direction asks.
Cells BlastCells(const Board& board, Cell origin, RocketDirection direction);
// The steps along which a firecracker fires: left, right, up, down.
Cells BlastSteps(RocketDirection direction);

// The firecracker that a chain of this many dots earns.
RocketDirection ComboDirection(int comboAmount);
// Whether a combo may turn the dot into a firecracker. Red ones never are.
bool CanBecomeComboRocket(const Dot& dot);
// The dots of other colours that a square encloses.
Dots CheckForNewFireckrackers(const Board& board, const Chain& chain);

}  // namespace mm::connect_dots
