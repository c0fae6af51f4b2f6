#pragma once

#include "engine/scene/node.h"

namespace mm {

// A spinner on a dimmer that covers its parent and takes the pointer.
class LoaderObjectManager : public Node {
 private:
  void Build() override;
  void Update() override;

  Ref<Node> _mainIcon;
};

}  // namespace mm
