#pragma once

#include "engine/draw/image.h"

namespace mm {

// What lies behind a board: the current party's background, or the night where there is none.
class IngameBackground : public Node {
 private:
  void Build() override;
  void OnStart() override;

  Ref<Image> _picture;
};

}  // namespace mm
