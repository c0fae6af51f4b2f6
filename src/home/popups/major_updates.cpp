#include "home/popups/major_updates.h"

#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "kit/kit.h"
#include "meta/events/claim/claim_event_reward.h"
#include "meta/events/tournaments/reward.h"

namespace mm {

void MajorUpdates::Build() {
  _mainObject = kit::Fill(Root());
  kit::NightBackdrop(*_mainObject);
  kit::ConfettiRain(*_mainObject);
  kit::PopIn(*kit::Ribbon(*_mainObject, "New Update!", kit::Pink, {.at = {0, 600}}).Parent());
  kit::Label(*_mainObject, "Thanks for updating Merrymaze.\nHere is a gift for you!",
             kit::TitleText(50), {.at = {0, 390}, .width = 860});
  _claimEventReward = Add<ClaimEventReward>();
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
