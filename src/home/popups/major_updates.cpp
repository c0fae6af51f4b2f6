/*
 * Shows the update gift in a claim panel together with a festive backdrop. The panel's events
 * drive the rest: the backdrop goes when the reward animation starts, and the popup closes when it
 * finishes, handing the caller's callback to HidePopup.
 */
#include "home/popups/major_updates.h"

#include "core/data/data_manager.h"
#include "core/settings/reward.h"
#include "home/interactors/home_interactors_manager.h"
#include "kit/kit.h"
#include "meta/events/claim/claim_event_reward.h"

namespace mm {

void MajorUpdates::Build() {
  // The claim panel is added beside this node, not inside it, so hiding the backdrop does not hide
  // the prize.
  _mainObject = kit::Fill(Root());
  kit::NightBackdrop(*_mainObject);
  kit::ConfettiRain(*_mainObject);
  // The prize's own panel carries the greeting, so that its title does not cover another.
  _claimEventReward = Add<ClaimEventReward>();
  _claimEventReward->SetTitle("New Update!",
                              "Thanks for updating Merrymaze.\nHere is a gift for you!");
}

void MajorUpdates::SetMajorUpdatesData(Callback<> onClosed) {
  _onPopupClosed = std::move(onClosed);
  _claimEventReward->SetData(Get<DataManager>().GetMajorUpdateGift());
  _claimEventReward->RewardAnimationStarted.Subscribe(*this, &MajorUpdates::HideMainObject);
  _claimEventReward->RewardAnimationFinished.Subscribe(*this, &MajorUpdates::ClosePopup);
}

void MajorUpdates::ClosePopup() {
  Find<HomeInteractorsManager>()->HidePopup("MajorUpdatesScene", _onPopupClosed);
}

}  // namespace mm
