#pragma once

#include "engine/core/ref.h"
#include "games/common/view.h"

namespace mm::flood {

// What the level controller shows: the board's parent, on which the board is centred, the
// booster overlay's mark, and the text of the tutorial level.
class LevelView : public View {
 public:
  Node& BoardParent() const { return *_boardParent; }
  // Active while the host's booster popup lifts the board over its dark layer.
  Node& BoosterOverlay() const { return *_boosterOverlay; }
  Node& TutorialText() const { return *_tutorialText; }

 private:
  void Build() override;

  Ref<Node> _boardParent;
  Ref<Node> _boosterOverlay;
  Ref<Node> _tutorialText;
};

}  // namespace mm::flood
