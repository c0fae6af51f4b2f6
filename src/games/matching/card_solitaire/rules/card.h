#pragma once

#include <utility>
#include <vector>

#include "games/matching/card_solitaire/levels/level_data.h"
#include "games/matching/common/board_space.h"

namespace mm::card_solitaire {

inline constexpr int kNoCurtain = -1;
inline constexpr int kCurtainOpen = 0;
inline constexpr int kCurtainClosed = 1;
inline constexpr int kNoBomb = -1;

// A card's face: a colour id (a face set) and a number; a joker has neither.
struct Face {
  int color = 0;
  int number = 0;

  bool operator==(const Face&) const = default;
};

// Where a card is.
enum class Place { Board, Pot, Pile, Gone };

// One card of the game: on the board, in the pot, on the pile, or played and hidden under it.
struct Card {
  Face face;
  bool joker = false;
  SpecialTile special = SpecialTile::None;
  // The special tile's states before each change, newest last.
  std::vector<Face> previousSpecialStates;
  int curtain = kNoCurtain;
  // The curtain as it was when the card was tapped, which undo gives back.
  int curtainBeforeTap = kNoCurtain;
  int bomb = kNoBomb;
  int startBomb = kNoBomb;
  // The bomb ends the level when it runs out; a tap defuses it and lets it go.
  bool bombAttached = false;

  Place place = Place::Board;
  // Where it came to the pile from, for the undo.
  Place cameFrom = Place::Gone;
  matching::Vec3 position{0};
  int sortOrder = 0;

  bool faceUp = true;
  // Face up, uncovered and not in play.
  bool active = true;
  bool selected = false;
  // Has been covered at some time: counts toward the goal.
  bool wasUnactive = false;
  // Has turned face up once, or lay face up as built: its reveal no longer redeals it.
  bool flipDone = false;
  bool shuffleLock = false;
  // Its face was drawn at random at build, so its first reveal may redeal it.
  bool randomFace = false;
  bool tutorialLock = false;

  bool HasLiveBomb() const { return bomb > 0; }
  bool CurtainClosed() const { return curtain == kCurtainClosed; }
};

}  // namespace mm::card_solitaire
