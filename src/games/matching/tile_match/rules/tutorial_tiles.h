#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "games/matching/tile_match/levels/level_choice.h"
#include "games/matching/tile_match/rules/tile_board.h"

namespace mm::tile_match {

// The overlay that teaches a feature on its tutorial level, and the uncovered tiles it lifts
// above the dark layer.
struct TutorialOverlayPlan {
  std::string_view text;
  std::vector<int> lifted;
  // The mystery bubble stands over its tile.
  std::optional<int> anchor;
};

inline constexpr std::string_view kGlassTutorialText = "Remove tiles next to Glass to break it!";
inline constexpr std::string_view kMysteryTutorialText = "Tap Mystery tile<br>to reveal it!";

// The overlay for a 0-based level as the board now stands, or nothing: not a tutorial level, or
// the mystery level without an uncovered mystery tile, whose bubble would have nothing to point
// at and would hold input for good.
std::optional<TutorialOverlayPlan> TutorialOverlayFor(int platformLevel, const TileBoard& board,
                                                      const TutorialLevels& tutorials);

}  // namespace mm::tile_match
