#pragma once

#include <string>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class Image;
class Text;
struct BoosterReward;

// One item of a gift: its picture and amount, 200 x 200.
class GiftBoxReward : public Node {
 public:
  void SetBoosterRewardData(const BoosterReward& reward);
  void SetCashRewardData(int val);
  void SetData(Sprite picture, std::string amount);

 private:
  void Build() override;

  Ref<Image> _itemImage;
  Ref<Text> _amount;
};

}  // namespace mm
