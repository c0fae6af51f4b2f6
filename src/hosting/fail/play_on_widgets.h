#pragma once

#include "engine/scene/node.h"

namespace mm {

class Animator;

namespace kit {
class PushButton;
}

// The green button that shows the price of the next play-on.
kit::PushButton& AddPlayOnButton(Node& parent, Spot spot);

// The short cheer with which a level resumes from the second fail screen.
class PlayOnSecondScreen : public Node {
 public:
  Task<> ShowPlayOn();

 private:
  void Build() override;

  Ref<Animator> _animator;
};

}  // namespace mm
