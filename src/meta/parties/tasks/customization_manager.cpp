/*
 * Lets the player pick a look for one task and pay for it with cash or a rewarded ad.
 * OpenPanelAndSetData fills the row of variants and slides the panel in; taps count once the slide
 * ends, when _interactable turns true. A tapped variant is shown in the party view at once through
 * Preview, which also decides between the cash button and the ad button. Both ways of paying meet
 * in OnItemPurchased, which informs PartyManager, slides the panel out and then destroys it.
 */
#include "meta/parties/tasks/customization_manager.h"

#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/home/home_promotions_manager.h"
#include "meta/parties/tasks/customization_item.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_manager.h"
#include "meta/parties/view/party_task_view.h"
#include "platform/http.h"

namespace mm {
namespace {

// Ids start at 0, the default look, so the last id is also the number of variants besides the
// default.
constexpr int kLastVariant = PartyTaskView::kLooksWhenCustomizable - 1;
constexpr float kSlideSeconds = 0.3f;
constexpr float kOnScreenY = 250;
constexpr float kOffScreenY = -520;

}  // namespace

CustomizationManager::CustomizationManager(Party& party, int taskCash)
    : _party(party), _taskCash(taskCash) {}

void CustomizationManager::Build() {
  Stretch();
  _cash = Add<CashBalanceManager>();
  _cash->SetAnchor(Anchor::Top);
  _cash->SetPosition({0, -110});
  _cash->HoldBack(_taskCash);
  kit::PopIn(*_cash);

  _actionPanel =
      kit::Panel(*this, kit::Surface::Frame,
                 {.anchor = Anchor::Bottom, .at = {0, kOffScreenY}, .width = 1060, .height = 720});
  _taskName =
      kit::TitlePlate(*_actionPanel, "", kit::Pink, {.at = {0, 362}, .width = 720, .height = 110});
  _itemsContainer = kit::RowOf(*_actionPanel, 14, {.at = {0, 96}});
  // Both buttons are built on this one spot under different names; Preview keeps one of them
  // active at a time.
  Spot button{.name = "ConfirmButton", .at = {0, -174}, .width = 440, .height = 124};
  _confirmButton = kit::Button(*_actionPanel, "Choose", kit::Green, button);
  _confirmButton->OnClick([this] { OnSelectionConfirmed(); });
  button.name = "AdButton";
  _adButton = kit::Button(*_actionPanel, "Watch", kit::Blue, button);
  _adButton->SetIcon("icons/video");
  _adButton->OnClick([this] { ShowRewardAd(); });
}

int CustomizationManager::AdVariantCount() const {
  const RewardedAdResponse offer =
      Get<DataManager>().AdsManager->GetRewardedAdResponse(REWARDED_AD_SUBTYPE::CUSTOMIZATION);
  // An offer larger than the number of non-default variants counts as no offer, since it would
  // turn the default look into an ad reward as well.
  const bool isUsable =
      offer.IsAdReadyAndAvailablePerSegment(*this) && offer.ConfigAmount <= kLastVariant;
  return isUsable ? offer.ConfigAmount : 0;
}

void CustomizationManager::OpenPanelAndSetData(const PartyTask& task) {
  _parentTaskOrder = task.task_order;
  _taskName->SetText(task.description);
  // Variants above this id need an ad. If the last id were 3 and the offer covered 1, this would
  // be 2, and just id 3 would be marked.
  const int lastCashVariant = kLastVariant - AdVariantCount();
  // The list size is an inclusive bound because id 0 has no entry in it. With two upgrades the ids
  // are 0, 1 and 2, and id 2 reads upgrades[1].
  for (int id = 0; id <= kLastVariant && id <= std::ssize(task.upgrades); ++id) {
    auto& item = _itemsContainer->Add<CustomizationItem>(
        CustomizationOption{.Id = id,
                            .Icon = _party->GetVariantTask(task.task_order, id),
                            .Cost = id == 0 ? 0 : task.upgrades[id - 1].price,
                            .IsRewardAd = id > lastCashVariant});
    item.OnClick([this, &item] { OnOptionSelected(item); });
    // The default look starts out selected, so _currentSelectedItem is set before a tap can reach
    // the handlers, which use it without a check.
    if (id == 0) Preview(item);
  }
  Animate(*_actionPanel).MoveYTo(kOnScreenY, kSlideSeconds).OnComplete([this] { OnUIPlaced(); });
}

void CustomizationManager::OnOptionSelected(CustomizationItem& selectedItem) {
  if (!_interactable || _currentSelectedItem == &selectedItem) return;
  _currentSelectedItem->SetSelected(false);
  // The old look has to go before Preview shows the new one under the same task order and replaces
  // _currentSelectedItem.
  _party->HideTaskAsOption(_parentTaskOrder);
  Preview(selectedItem);
}

void CustomizationManager::Preview(CustomizationItem& item) {
  _currentSelectedItem = item;
  item.SetSelected(true);
  _confirmButton->SetActive(!item.Option().IsRewardAd);
  _adButton->SetActive(item.Option().IsRewardAd);
  _party->ShowTaskAsOption(_parentTaskOrder, item.Option().Id);
}

void CustomizationManager::OnSelectionConfirmed() {
  if (!_interactable) return;
  const int cost = _currentSelectedItem->Option().Cost;
  // A cost of 0, as for the default look, skips the cash check. When the cash falls short the
  // panel stays open and usable, so the player can pick another variant.
  if (cost == 0 || Get<WexaMain>().CanPurchaseWithCash(cost)) {
    OnItemPurchased(false);
  } else {
    Find<HomeManager>()->homePromotionsManager->ShowShopOnCashNotEnough();
  }
}

void CustomizationManager::ShowRewardAd() {
  if (!_interactable) return;
  // Being offline returns before the lock below, so the player can try again or choose another
  // look.
  if (!Http().IsReachable()) {
    return Find<MainSceneManager>()->popupsManager->ShowPopup("GenericOfflinePopupScene");
  }
  // Locked before subscribing, so that a second tap cannot subscribe twice or change the variant
  // while the ad runs.
  _interactable = false;
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  ads.RewardAdCompleted.Subscribe(*this, [this] { OnAdEnded(true); });
  ads.RewardAdClosed.Subscribe(*this, [this] { OnAdEnded(false); });
  // The ad pays the offer that was asked for last, and the shop may have asked since.
  ads.GetRewardedAdResponse(REWARDED_AD_SUBTYPE::CUSTOMIZATION);
  ads.ShowRewardedAd();
}

void CustomizationManager::OnAdEnded(bool isRewarded) {
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  // Whichever event comes first removes both subscriptions, so a close that follows a completion
  // does not run this again.
  ads.RewardAdCompleted.Unsubscribe(*this);
  ads.RewardAdClosed.Unsubscribe(*this);
  // After an ad closed without a reward the panel is usable again; after a reward OnItemPurchased
  // locks it straight away.
  _interactable = true;
  if (isRewarded) OnItemPurchased(true);
}

void CustomizationManager::OnItemPurchased(bool isFree) {
  // Not unlocked again, because the panel is now on its way out and destroys itself when the slide
  // ends.
  _interactable = false;
  Get<SFXManager>().PlayPurchaseTap();
  Find<PartyManager>()->OnConfirmedCustomizationClicked(isFree);
  // The home's balance takes over, counting the task's cash in from what this one shows now.
  _cash->UpdateBalance();
  kit::ShrinkAway(*_cash);
  Animate(*_actionPanel).MoveYTo(kOffScreenY, kSlideSeconds).OnComplete([this] { ClosePanel(); });
}

}  // namespace mm
