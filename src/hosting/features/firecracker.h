#pragma once

#include "engine/scene/node.h"

namespace mm {

class Animator;

// One rocket of the firecracker booster. Its nose points up.
class Firecracker : public Node {
 public:
  static constexpr const char* kIgnite = "FireCracker_Activate_Start";
  static constexpr const char* kBurst = "FireCracker_Activate_End";

  void Play(const char* state);

 private:
  void Build() override;
  void OnEnable() override;

  Ref<Animator> _animator;
};

}  // namespace mm
