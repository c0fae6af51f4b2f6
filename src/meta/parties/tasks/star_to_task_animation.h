#pragma once

#include "engine/scene/node.h"

namespace mm {

// One star on its way from the balance to a task. It removes itself.
class StarToTaskAnimation : public Node {
 public:
  // Flies to a global point, and runs `taskButtonImpact` there.
  void SetTarget(Vec2 targetPosition, Callback<> taskButtonImpact);

 private:
  void Build() override;
  void ButtonImpact();

  Callback<> _taskButtonImpact;
};

}  // namespace mm
