#pragma once

#include "engine/scene/scene.h"

namespace mm {

class Gift;

// "GiftScene": the gift that 20 stars buy in Stars mode.
class GiftScene : public Scene {
 private:
  void Build() override;
  void OnCreate() override;
  Task<> OnGiftClaimed();
  bool IsStarsMode() const;
  void ExchangeStarsForGift(int giftId);

  Ref<Gift> _gift;
};

// "EventGiftScene": a gift box as a popup of the home's queue. Its opener credits the box.
class EventGiftScene : public Scene {
 public:
  void SetGift(int giftId);
};

}  // namespace mm
