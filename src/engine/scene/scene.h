#pragma once

#include "engine/scene/node.h"

namespace mm {

// The root of a screen: it fills the canvas and is named as it is in the scene list.
class Scene : public Node {
 public:
  Scene() { Stretch(); }
  Node& Root() { return *this; }
};

}  // namespace mm
