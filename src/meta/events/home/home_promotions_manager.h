#pragma once

#include <map>
#include <vector>

#include "core/settings/promotion.h"
#include "home/interactors/home_interactor_component.h"

namespace mm {

class Column;
class PromotionContainerManager;

// The home's column of promotions, three at most: each icon counts down and opens its offer, a
// piggy bank takes a coin after every won level, and one offer may open by itself once a run.
class HomePromotionsManager : public HomeInteractorComponent {
 public:
  static constexpr size_t kIcons = 3;
  static constexpr float kRewardStepSeconds = 0.5f;
  static constexpr float kRewardTailSeconds = 1.2f;

  void TurnOffPromotionsManager();
  void UnlockPromotionsManager();
  void InitComponent() override;
  void UpdateByPartiesMode() override;
  void ExecuteHomeAction() override;
  void AdjustPromotionsList();
  bool CheckIfShowPromotionsOnLogin();
  void OnPromotionPopupClosedInteraction();
  void UpdatePromotionsData() { DoneProccessingWithNoAction(); }
  void ShowPromotions();
  Task<> UpdatePromotionsDataAfterLevelSuccess();
  void ShowShopOnCashNotEnough();

 protected:
  void Build() override;
  void OnCreate() override;

 private:
  void Subscribe();
  void CheckAndDestroyFinishedPromotions(const PromotionList& newList);
  void AddNewPromotion(const PromotionPtr& promotion);
  Task<> AdjustPromotionsReward(std::vector<int> ids);
  PromotionContainerManager* IconOf(const PromotionPtr& promotion) const;

  Ref<Column> promotionsVBox;
  bool _isInteraction = false;
  PromotionPtr _pendingPromotion;
  // By the record itself: a record that a fetch replaced is a new promotion.
  std::map<PromotionPtr, Ref<PromotionContainerManager>> _currentPromotions;
  // The icons in the order in which they were made.
  std::vector<PromotionPtr> _order;
};

}  // namespace mm
