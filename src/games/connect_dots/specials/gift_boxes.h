#pragma once

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

struct Selection;

// Gift boxes lose a layer at each hit. An opened one makes three multicolour dots, and a new box
// takes the place of a dot elsewhere.
class GiftBoxes : public Mechanic {
 public:
  using Mechanic::Mechanic;

  // Raises the steps of the boxes that the chain touches or encloses, and returns them.
  Dots CheckForGifts(const Selection& selection);
  // These hits count in the next gift-box step, for a box that nothing else has advanced.
  void HitByFirecracker(Dot& box) { GiftBoxHitFromFireCracker.push_back(&box); }
  void HitByCharge(Dot& box) { GiftBoxEffectsByCharge.push_back(&box); }

  bool NeedUpdating(const Dots& touched) const;
  // Shows the new steps and opens the boxes that have reached the last.
  Task<> HandleGiftBoxLogicAndAnimation(Dots giftBoxListToUpdate);
  void SyncGiftBoxAnimation();

 private:
  void HandGiftBoxWithFireCrackers(Dots& updated);
  void HandGiftBoxWithCharge(Dots& updated);
  // Returns how long the animation takes.
  float GiftBoxAnimation(Dot& box);
  void LaunchBottle(Cell from, Dot* target);
  void ExplodeGiftBox(Dot& box);
  void ChangeToGift();

  Dots GiftBoxHitFromFireCracker;
  Dots GiftBoxEffectsByCharge;
};

}  // namespace mm::connect_dots
