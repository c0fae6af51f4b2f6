#pragma once

#include "engine/core/event.h"
#include "home/interactors/home_interactors_popups_manager.h"

namespace mm {

struct Reward;

// Shows a reward and plays its collection at the press of "Claim". So far it knows gift boxes
// only.
class ClaimEventReward : public HomeInteractorPopupComponent {
 public:
  void SetData(const Reward& reward);

  Event<> RewardAnimationStarted;
  Event<> RewardAnimationFinished;

 private:
  void OnClaimClicked(int giftId);
};

}  // namespace mm
