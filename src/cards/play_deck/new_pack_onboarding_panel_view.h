#pragma once

#include "engine/scene/node.h"

namespace mm {

// Darkens the home around the empty deck, on whose centre it stands, and explains the free pack.
class NewPackOnboardingPanelView : public Node {
 public:
  void SetOnboardingMsg();

 protected:
  void Build() override;

 private:
  Ref<Node> _message;
};

}  // namespace mm
