#pragma once

#include <vector>

#include "core/settings/daily_challenge_reward.h"
#include "engine/core/event.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class Gift;
class Image;
class Text;
namespace kit {
class PushButton;
}

// Shows the rewards of a won challenge one by one, each claimed with a tap.
class DcRewardScreen : public Node {
 public:
  void Pop(float delay);
  void SetData(std::vector<DailyChallengeReward> rewards);
  void ClaimReward(bool isGift);

  // With whether the rewards were the week's.
  Event<bool> OnRewardClaimed;

 private:
  void Build() override;
  void CheckForNextReward();
  void ShowReward(const DailyChallengeReward& reward);
  void StartGifts(const DailyChallengeReward& reward);
  void CheckForNextGift();
  void FlyReward();
  void CloseScreen();
  void ShowArt(Image& image, const Sprite& sprite);

  Ref<Node> _content, tapToText, streakRewardBlueBg, mainObject;
  Ref<Text> _dcRewardHeadline, _rewardAmount;
  Ref<Gift> gift;
  Ref<kit::PushButton> claimButton;
  Ref<Image> _rewardIconImage, _rewardNameImage;
  std::vector<int> _gifts;
  int _giftIndex = 0;
  int _rewardIndex = 0;
  std::vector<DailyChallengeReward> _rewards;
  DailyChallengeReward _currentReward;
  Sprite _flyingRewardIcon;
  bool _isStreakReward = false;
};

}  // namespace mm
