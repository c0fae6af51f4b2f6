/*
 * Builds the level's three nodes under the view: the board's parent, the booster overlay and the
 * tutorial text. The last two start inactive, and the level controller switches them on when they
 * are wanted.
 */
#include "games/flood/scene/level_view.h"

#include "kit/kit.h"

namespace mm::flood {
namespace {

// Above the board, in world units.
constexpr float kTutorialTextHeight = 6.2f;
constexpr float kTutorialTextSize = 0.5f;

}  // namespace

void LevelView::Build() {
  _boardParent = kit::Group(*this, {.name = "BoardParent"});
  _boosterOverlay = kit::Group(*this, {.name = "BoosterOverlay", .active = false});
  _tutorialText =
      kit::Label(*this, "Tap a colour to flood it!", kit::TitleText(kTutorialTextSize),
                 {.name = "TutorialText", .at = {0, kTutorialTextHeight}, .active = false});
}

}  // namespace mm::flood
