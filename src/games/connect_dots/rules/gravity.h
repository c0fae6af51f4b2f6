#pragma once

#include <optional>
#include <vector>

#include "games/connect_dots/rules/board.h"
#include "games/connect_dots/rules/goals.h"
#include "platform/random.h"

namespace mm::connect_dots {

// What new dots are drawn from.
struct Palette {
  // The level's own colour list.
  std::vector<EnumTileType> tilesInUse;
  // The types that the board was built from. While it holds the pinata, the refill uses this list.
  std::vector<EnumTileType> colorsInUse;
  int PinataChance = 0;

  // Pinatas stop coming once their goal is met.
  void RetireFinishedPinatas(const Goals& goals);
  // A palette with nothing else to offer gives the colour to `avoid` after all.
  EnumTileType Draw(Random& rng, std::optional<EnumTileType> avoid) const;
  // Each type as many times as its weight.
  std::vector<EnumTileType> WeightedColors() const;
};

struct Refill {
  // The collected dots, which come back from the last to the first. Opened gift boxes follow them.
  Dots reUseBlocks;
  std::optional<EnumTileType> avoid;
};

struct Fall {
  Dot* dot = nullptr;
  bool isNew = false;
};

// Lets every column fall and tops it up. Returns the dots that moved or came in.
std::vector<Fall> FallingTiles(Board& board, Refill& refill, const Palette& palette, Random& rng);

// The dots that the next fall will land on.
Dots DotsUnderGaps(const Board& board);

}  // namespace mm::connect_dots
