/*
 * Compares the level with the two tutorial entries, the first for glass and the second for
 * mystery, then scans the active tiles in board order. Glass lifts every match; mystery stops at
 * its first, which also becomes the anchor.
 */
#include "games/matching/tile_match/rules/tutorial_tiles.h"

namespace mm::tile_match {

std::optional<TutorialOverlayPlan> TutorialOverlayFor(int platformLevel, const TileBoard& board,
                                                      const TutorialLevels& tutorials) {
  const bool glass = platformLevel == tutorials[0];
  // If both entries name the same level, glass wins.
  if (!glass && platformLevel != tutorials[1]) return std::nullopt;
  TutorialOverlayPlan plan{.text = glass ? kGlassTutorialText : kMysteryTutorialText};
  for (const int id : board.OnBoard()) {
    if (!board.IsActive(id)) continue;
    if (glass && board.Tile(id).glassCount > 0) plan.lifted.push_back(id);
    if (!glass && board.Tile(id).isMystery) {
      plan.lifted.push_back(id);
      plan.anchor = id;
      break;
    }
  }
  // The mystery bubble needs its tile; the glass bubble stands on its own.
  if (!glass && !plan.anchor) return std::nullopt;
  return plan;
}

}  // namespace mm::tile_match
