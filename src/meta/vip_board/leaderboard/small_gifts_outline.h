#pragma once

#include "engine/core/color.h"
#include "engine/scene/node.h"

namespace mm {

class Image;

// A gift box with a glow in its own colour, for the prize of a place.
class SmallGiftsOutline : public Node {
 public:
  static constexpr int kGiftCount = 7;

  // White asks for the box's own colour. An unknown box shows nothing.
  void SetData(int giftId, Color outlineColor);

 private:
  void Build() override;

  Ref<Image> _giftImage, _outline;
};

}  // namespace mm
