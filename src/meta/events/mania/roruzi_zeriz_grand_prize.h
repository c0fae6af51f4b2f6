#pragma once

#include "core/settings/reward.h"
#include "engine/scene/node.h"

namespace mm {

class Image;
class Text;
namespace kit {
class ProgressBar;
}

// The top of a Reward Mania ladder: the last step's prize, lit with its progress once the player
// has climbed to it.
class RoruziZerizGrandPrize : public Node {
 public:
  static constexpr float kHeight = 300;

  void SetRewardData(const Reward& reward, int tournamentId, int rewardId);

 protected:
  void Build() override;

 private:
  Ref<Text> amount, progress;
  Ref<Image> mainImage, panel;
  Ref<kit::ProgressBar> progressBar;
};

}  // namespace mm
