#pragma once

#include "engine/scene/scene.h"

namespace mm {

// "Board": the VIP dice board, over the home.
class BoardScene : public Scene {
 private:
  void Build() override;
  void BuildBackdrop();
  Node& BuildTopBar(Node& canvas);
};

}  // namespace mm
