#pragma once

#include <string>
#include <vector>

#include "games/matching/card_solitaire/rules/card.h"
#include "games/matching/common/smooth_noise.h"
#include "platform/random.h"

namespace mm::card_solitaire {

// Which board of which level is built.
struct BoardContext {
  // The level's place in the authored list, from 0; at or past its end the level is generated.
  int levelNumber = 0;
  // 0 for the level's first board, then 1, 2...
  int boardNumber = 0;
  // The host's level, from 1.
  int platformLevel = 1;
  int authoredCount = 0;

  bool Generated() const { return levelNumber >= authoredCount; }
  bool IsTutorialLevel() const { return levelNumber == 0; }
  // One of the tutorial level's boards, "0_0", "0_1" or "0_2".
  bool IsTutorialBoard(int board) const { return IsTutorialLevel() && boardNumber == board; }
  // As "12_0".
  std::string Name() const;
};

// The outline of a card seen from above, a little inside the layout's pitch so that neighbours
// on a layer do not overlap.
inline constexpr Vec2 kCardFootprint{1.4f, 1.88f};

// What a board is built from: the parameters of the board, the authored level (none for a
// generated one) and the layout (none for the pyramid).
struct BuildInput {
  BoardContext context;
  BoardParameters params;
  const SolitaireLevel* level = nullptr;
  const CardLayout* layout = nullptr;
};

// A board as dealt, before cover detection first acts: every card lies face up.
struct Deal {
  std::vector<Card> cards;
  // The board in build order, the pot in drawing order.
  std::vector<int> board, pot;
  int pileTop = 0;
  std::vector<int> colorPool;
  int minimumPercentage = 60;
  // The pot size the board was built with.
  int potSize = 0;
  // Where the noise draws stand after the build; the shuffle goes on from there.
  int noiseSeed = 0;
};

// Builds the board, the first pile card and the pot.
Deal DealBoard(const BuildInput& input, Random& rng);

// The draw orders of the cards at these positions: higher layers and cards nearer the bottom of
// the screen over the others.
std::vector<int> SortOrders(const std::vector<matching::Vec3>& positions);

// The noise draws of one level: level factor 0.5, seed 23 at the start of a board.
matching::NoiseDraw LevelNoise(int levelNumber, int seed);

}  // namespace mm::card_solitaire
