#pragma once

#include <optional>
#include <string>

#include "games/connect_dots/rules/chain.h"

namespace mm::connect_dots {

// The level's intro has gone by then.
inline constexpr float kLessonDelay = 3;

// The chain that a guided tutorial asks for, and refuses every other.
struct GuidedLesson {
  enum class Step { Level1 = 1, BigSquare = 6, LongLink = 7, Level2 = 22 };

  Step tutorial_step;
  std::string text;
  Cells handPath;
  // Cells beside the path that are lit, and that may be linked without being lit.
  Cells alsoRaised;
  Cells alsoLinkable;
  // The bubble stands this many world units above this row.
  int bubbleRow = 0;
  float bubbleLift = 0;
  // The pause before the hand shows the way again after a refused chain.
  float retryDelay = 0;

  bool IsRaised(Cell cell) const;
  bool Allows(const Chain& chain, Cell cell) const;
  bool IsMetBy(const Chain& chain) const;
};

// The introduction of a special tile, which restricts no move.
struct SpotlightLesson {
  enum class Subject { Camera, GiftBox, Multicolor, Pinata, Charge };

  Subject subject;
  std::string text;
  int bubbleRow = 0;
  float bubbleLift = 0;
  float delay = kLessonDelay;
};

// `level` is the place in the list of levels, from 1.
std::optional<GuidedLesson> GuidedLessonOf(int level);
std::optional<SpotlightLesson> SpotlightLessonOf(int level);
// Follows the gift box's lesson, when the first box opens.
SpotlightLesson MulticolorLesson();

}  // namespace mm::connect_dots
