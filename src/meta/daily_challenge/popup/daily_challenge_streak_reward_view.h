#pragma once

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class Image;

// The banner of the week's streak reward, above the day cards.
class DailyChallengeStreakRewardView : public Node {
 public:
  DailyChallengeStreakRewardView(Sprite banner, Sprite reward, std::string caption)
      : _banner(std::move(banner)), _reward(std::move(reward)), _caption(std::move(caption)) {}

  void PlayRewardAnimation();
  void Reset();
  // Hides the gift's picture whatever the flag says, for the gift that opens in its place.
  void SetActiveGiftImage(bool isActive);

 private:
  void Build() override;
  void OnCreate() override;

  Sprite _banner, _reward;
  std::string _caption;
  Ref<Animator> _animator;
  Ref<Node> _body;
  Ref<Image> _giftImage;
};

}  // namespace mm
