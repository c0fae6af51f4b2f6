#pragma once

#include "engine/motion/animator.h"
#include "kit/buttons.h"

namespace mm {

struct CustomizationOption {
  // 0 is the default look.
  int Id = 0;
  Sprite Icon;
  int Cost = 0;
  // Earned by watching an ad, in place of its cost.
  bool IsRewardAd = false;
};

// One variant in the customization panel.
class CustomizationItem : public kit::Pressable {
 public:
  explicit CustomizationItem(CustomizationOption option) : _option(std::move(option)) {}

  const CustomizationOption& Option() const { return _option; }
  void SetSelected(bool selected);

 private:
  void Build() override;
  void BuildPrice(Node& card);

  CustomizationOption _option;
  Ref<Node> _selection;
  Ref<Animator> _animator;
};

}  // namespace mm
