#pragma once

#include <string>
#include <utility>

#include "engine/core/cancellation.h"
#include "engine/draw/image.h"

namespace mm {

class Text;

struct BonusRewardActionVisualData {
  Sprite Bg;
  Sprite Reward;
  Sprite Headline;
  std::pair<Color, Color> BgColors;
};

// One multiplier of the success screen: why it applies, and its factor.
class EndOfLevelBonusRewardController : public Node {
 public:
  void SetRewardData(const BonusRewardActionVisualData& look, int multiplier);
};

// One tile of the success screen's row: an icon with an amount under it.
class EndOfLevelEventRewardController : public Image {
 public:
  static constexpr Vec2 kSize{260, 290};

  // Of a tournament or a promotion, whose icon has been downloaded. An amount of 1 is not written.
  void SetRewardData(int amount, const std::string& rewardIconPath);
  void SetIcon(Sprite icon);
  Text& Amount() const { return *_amountText; }

 private:
  void Build() override;

  Ref<Image> _rewardContainer;
  Ref<Text> _amountText;
};

// Writes an amount as the success screen shows it: "+3".
void ShowRewardAmount(Text& text, int amount);
// Rolls a text up from one amount to another. The first step is written at once; a cancellation
// stops it where it is.
Task<> AmountAccumulationAnimation(Text& amountText, int originAmount, int targetAmount,
                                   float animationDuration, CancellationSource cancellation);

}  // namespace mm
