#pragma once

#include <string>

#include "engine/draw/image.h"

namespace mm {

// 0 "jordan", 1 "diane", 2 "lucas", any other "noah".
std::string GetCharacterNameBy(int index);
// The picture of a character, at rest or in a pose such as "win".
Sprite CharacterSprite(int index, const std::string& pose = {});
// A picture in the round gold frame of the HUD; `spot.width` is its diameter. Returns the picture.
Image& FramedPortrait(Node& parent, Sprite sprite, const Spot& spot);

// The level's character, who looks about while the player plays.
class InGameCharacterAnimationController : public Node {
 public:
  static constexpr float kDiameter = 226;

 private:
  void Build() override;
  void OnStart() override { Idle(); }
  Task<> Idle();

  Ref<Image> _characterAnimation;
};

}  // namespace mm
