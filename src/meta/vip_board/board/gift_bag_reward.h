#pragma once

#include <functional>
#include <optional>

#include "core/settings/board_system_dto.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace mm {

class Image;
class SFXBridge;
class Text;

// The pop-up of what a spot paid, over the board. It removes itself after a while.
class GiftBagReward : public Node {
 public:
  static constexpr int kShownMs = 2000;
  static constexpr int kShownDoubledMs = 3700;

  // Without a reward it shows nothing in particular and goes as usual.
  void SetRewardData(SFXBridge& sfxBridge, std::optional<BoardReward> reward,
                     std::function<void()> hitAction = {});
  void SetRewardImage(REWARD_TYPE type, int source);
  void SetOriginalAmount(const BoardReward& reward);
  void SetAmount(REWARD_TYPE type, const std::string& text);

  // Called by the animation.
  void DoubleAmount();
  void PlayItemSfx();
  void PlayX2Sfx();

 private:
  void Build() override;
  void DefineClips();
  Task<> OpenTimer(bool isDoubled);

  Ref<Image> _rewardImage;
  Ref<Text> _amount;
  Ref<Animator> _animator;
  Ref<Node> _body;
  Ref<SFXBridge> _sfxBridge;
  std::function<void()> _playLeaderboardPlayerHitAnimation;
  std::optional<BoardReward> _currentReward;
};

}  // namespace mm
