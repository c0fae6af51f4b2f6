#pragma once

#include <vector>

#include "games/matching/card_solitaire/rules/solitaire.h"

namespace mm::card_solitaire {

// A card of a board drawn in a test: its face, its layer (0 on top) and its place in cells of
// the layout's pitch, so that a card half a cell away on the layer above covers it.
struct DrawnCard {
  Face face;
  int layer = 0;
  float x = 0;
  float z = 0;
  SpecialTile special = SpecialTile::None;
  int curtain = kNoCurtain;
  int bomb = kNoBomb;
};

inline Deal DrawnDeal(const std::vector<DrawnCard>& board, Face top, int potSize = 0,
                      std::vector<int> colors = {0, 1, 2, 3}) {
  constexpr float kColumn = 1.44f, kRow = 1.905f, kLayer = -0.1f;
  Deal deal{.colorPool = std::move(colors), .minimumPercentage = 60, .noiseSeed = 23};
  for (const DrawnCard& drawn : board) {
    deal.board.push_back(static_cast<int>(deal.cards.size()));
    deal.cards.push_back({.face = drawn.face,
                          .special = drawn.special,
                          .curtain = drawn.curtain,
                          .bomb = drawn.bomb,
                          .startBomb = drawn.bomb,
                          .bombAttached = true,
                          .position = {drawn.x * kColumn, kLayer * drawn.layer, drawn.z * kRow},
                          .flipDone = true});
  }
  deal.pileTop = static_cast<int>(deal.cards.size());
  deal.cards.push_back({.face = top, .place = Place::Pile});
  for (int i = 0; i < potSize; ++i) {
    deal.pot.push_back(static_cast<int>(deal.cards.size()));
    deal.cards.push_back({.face = {3, 3}, .place = Place::Pot, .faceUp = false});
  }
  return deal;
}

// A board of a level past the tutorial, so that the specials and streaks count.
inline BoardContext PlainBoard() {
  return {.levelNumber = 5, .platformLevel = 6, .authoredCount = 40};
}

}  // namespace mm::card_solitaire
