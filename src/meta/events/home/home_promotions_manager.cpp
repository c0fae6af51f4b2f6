/*
 * Keeps a column of promotion icons in step with the promotion manager's list and takes this
 * component's turn among the home's interactors. The ready event leads to InitComponent, which
 * syncs the icons and then either asks for a home action, to greet the player with one offer, or
 * reports that there is nothing to do. ExecuteHomeAction opens that offer later, and its closing
 * resolves the turn. _currentPromotions and _order hold the same records, so they must be changed
 * together.
 */
#include "meta/events/home/home_promotions_manager.h"

#include <cmath>

#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/events/home/promotion_container_manager.h"
#include "meta/events/promotions/promotion_manager.h"

namespace mm {
namespace {

constexpr float kIconSpacing = 24;

PromotionManager& Promotions(const Object& context) {
  return *context.Get<DataManager>().promotionInstance;
}

}  // namespace

void HomePromotionsManager::Build() {
  promotionsVBox = Placed(Add<Column>(LayoutOptions{.spacing = kIconSpacing}),
                          {.name = "PromotionsColumn", .pivot = Anchor::Top});
}

void HomePromotionsManager::OnCreate() {
  _priority = PROMOTIONS_PRIORITY;
  // A locked feature leaves before it subscribes or registers, so turning off here only
  // deactivates the column. UnlockPromotionsManager later takes the skipped steps.
  if (!Get<DataManager>().IsPromotionsUnlocked()) return TurnOffPromotionsManager();
  Subscribe();
  AddToHomesInteractorsList();
}

void HomePromotionsManager::Subscribe() {
  PromotionManager& promotions = Promotions(*this);
  promotions.HandlePromotionsReady.Subscribe(*this, &HomePromotionsManager::InitComponent);
  promotions.HandlePromotionsChange.Subscribe(*this, &HomePromotionsManager::AdjustPromotionsList);
}

void HomePromotionsManager::TurnOffPromotionsManager() {
  // At creation the component is not in the list yet and has no turn to give up. Otherwise it
  // reports done while it is still registered, and only then leaves.
  if (Interactors().IsRegistered(*this)) {
    DoneProccessingWithNoAction();
    RemoveFromHomesInteractorsList();
  }
  SetActive(false);
}

// The same as at creation, which found the feature locked.
void HomePromotionsManager::UnlockPromotionsManager() {
  SetActive(true);
  _priority = PROMOTIONS_PRIORITY;
  Subscribe();
  AddToHomesInteractorsList();
  // Called directly, since the ready event may have been raised before this subscription.
  InitComponent();
}

void HomePromotionsManager::InitComponent() {
  // The icons come first, because the login check accepts only an offer that has one.
  AdjustPromotionsList();
  if (CheckIfShowPromotionsOnLogin()) {
    _isInteraction = true;
    RequestHomeAction(true);
  } else {
    DoneProccessingWithNoAction();
  }
  HomeInteractorComponent::InitComponent();
}

void HomePromotionsManager::UpdateByPartiesMode() {
  if (IsActiveSelf()) DoneProccessingWithNoAction();
}

void HomePromotionsManager::AdjustPromotionsList() {
  const PromotionList newList = Promotions(*this).GetPromotions();
  // Finished promotions go first, which frees their places. With A, B and C shown and a new list
  // of B, C, D and E, A is destroyed, D takes the third place and E waits for a later change.
  CheckAndDestroyFinishedPromotions(newList);
  for (const PromotionPtr& promotion : newList) {
    if (!_currentPromotions.contains(promotion) && _currentPromotions.size() < kIcons) {
      AddNewPromotion(promotion);
    }
  }
}

void HomePromotionsManager::CheckAndDestroyFinishedPromotions(const PromotionList& newList) {
  // The predicate has side effects: it destroys the icon and drops the map entry in the same step
  // in which the record leaves _order. The icon may already be gone, hence the test.
  std::erase_if(_order, [this, &newList](const PromotionPtr& shown) {
    if (std::ranges::find(newList, shown) != newList.end()) return false;
    if (const Ref<PromotionContainerManager>& icon = _currentPromotions[shown]) icon->Destroy();
    _currentPromotions.erase(shown);
    return true;
  });
}

void HomePromotionsManager::AddNewPromotion(const PromotionPtr& promotion) {
  auto& icon = promotionsVBox->Add<PromotionContainerManager>();
  _currentPromotions[promotion] = icon;
  _order.push_back(promotion);
  icon.SetPromotionData(promotion);
}

PromotionContainerManager* HomePromotionsManager::IconOf(const PromotionPtr& promotion) const {
  const auto found = _currentPromotions.find(promotion);
  return found == _currentPromotions.end() ? nullptr : found->second.Get();
}

// One offer a run greets the player by itself, in its own popup, which ends the turn as it closes.
bool HomePromotionsManager::CheckIfShowPromotionsOnLogin() {
  const PromotionPtr chosen = Promotions(*this).GetNewPromotionOnLogin();
  // No choice, or a choice without an icon, leaves _pendingPromotion as it was, so an offer still
  // pending from an earlier call keeps the answer true.
  if (IconOf(chosen)) _pendingPromotion = chosen;
  return _pendingPromotion != nullptr;
}

void HomePromotionsManager::ExecuteHomeAction() {
  PromotionContainerManager* icon = IconOf(_pendingPromotion);
  _pendingPromotion = nullptr;
  // A change of the list between the request and this turn may have removed the icon. The turn
  // still has to be resolved, without a popup.
  if (!icon) {
    _isInteraction = false;
    return HomeActionResolved();
  }
  HomeInteractorComponent::ExecuteHomeAction();
  // An offer that can no longer be sold opens nothing, and the turn ends at once.
  if (!icon->ShowInnerPopup({this, [this] { OnPromotionPopupClosedInteraction(); }})) {
    OnPromotionPopupClosedInteraction();
  }
}

void HomePromotionsManager::OnPromotionPopupClosedInteraction() {
  // The flag lets one request resolve one turn: whichever call comes first clears it, and a later
  // one does nothing.
  if (!std::exchange(_isInteraction, false)) return;
  HomeActionResolved();
}

void HomePromotionsManager::ShowPromotions() {
  for (const PromotionPtr& promotion : _order) {
    if (PromotionContainerManager* icon = IconOf(promotion)) icon->ShowIconWithAnimation();
  }
}

Task<> HomePromotionsManager::UpdatePromotionsDataAfterLevelSuccess() {
  ShowPromotions();
  std::vector<int> ids;
  for (const PromotionPtr& promotion : Promotions(*this).GetPromotions()) {
    if (promotion->IsBanked() && !promotion->isBankedFull) ids.push_back(promotion->promotionId);
  }
  co_await AdjustPromotionsReward(ids);
}

Task<> HomePromotionsManager::AdjustPromotionsReward(std::vector<int> ids) {
  // Only an id with an icon uses up a step. Two banks get their coins at 0.5 and 1 s, which leaves
  // delay at 1.5, and the wait is floor(1.5 + 1.2) = 2 s. With no ids it is floor(1.2) = 1 s.
  float delay = ids.empty() ? 0 : kRewardStepSeconds;
  for (const int id : ids) {
    for (const PromotionPtr& promotion : _order) {
      PromotionContainerManager* icon = IconOf(promotion);
      if (!icon || icon->PromotionId() != id) continue;
      icon->OnPromotionReward(delay);
      delay += kRewardStepSeconds;
      break;
    }
  }
  co_await WaitSeconds(std::floor(delay + kRewardTailSeconds));
}

void HomePromotionsManager::ShowShopOnCashNotEnough() {
  Find<MainSceneManager>()->popupsManager->ShowInnerPopup("ShopPopupScene");
}

}  // namespace mm
