#pragma once

#include "engine/draw/image.h"

namespace mm {

class Text;

enum class BoosterState { Locked = 0, Usable = 1, Empty = 2, Unlimited = 3 };

Sprite BoosterIconSprite(int boosterId);
Sprite BigBoosterSprite(int boosterId);

// The look of a booster's button: its icon on a disc, with a badge for how many are left.
class BoosterFace : public Node {
 public:
  static constexpr float kDiameter = 176;

  void Show(int boosterId, BoosterState state, int amount);

 private:
  void Build() override;

  Ref<Image> _socket, icon, usagePanel;
  Ref<Text> numOfUsage;
};

}  // namespace mm
