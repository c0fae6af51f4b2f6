#pragma once

#include "engine/scene/node.h"

namespace mm {

// A group that starts at scale 0 and bounces in when asked. Either call may name another node.
class AppearingIcon : public Node {
 public:
  void ShowIconImmediately(Node* other = nullptr) { (other ? other : this)->SetScale(1); }
  void ShowIconWithAnimation(Node* other = nullptr);

 private:
  void Build() override { SetScale(0); }
};

}  // namespace mm
