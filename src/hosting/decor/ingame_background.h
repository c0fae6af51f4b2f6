#pragma once

#include "engine/draw/image.h"

namespace mm {

// What lies behind a board: the current party's background at dusk, or the night where there is
// none.
class IngameBackground : public Node {
 private:
  void Build() override;
  void OnStart() override;
  // The party's background with the dusk in its own pixels.
  Sprite AtDusk(const Sprite& background);

  Ref<Image> _picture;
};

}  // namespace mm
