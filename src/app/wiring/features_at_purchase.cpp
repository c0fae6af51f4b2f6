/*
 * Splits the effects of a purchase among three managers, each looked up on the stage when its call
 * comes: boosters to the game, the rewards multiplier to the tournaments and the promotion's
 * purchase count to the promotions.
 */
#include "app/wiring/features_at_purchase.h"

#include "core/settings/store_item.h"
#include "engine/scene/node.h"
#include "hosting/flow/game_manager.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {

void FeaturesAtPurchase::OnBoostersBought(const std::vector<StoreBooster>& boosters) {
  // One call for each entry with its own amount; an empty list adds nothing.
  for (const StoreBooster& booster : boosters) {
    _stage.Get<GameManager>().addBooster(booster.boosterId, booster.amount);
  }
}

void FeaturesAtPurchase::OnRewardsMultiplierBought(const std::string& itemName) {
  _stage.Get<TournamentManager>().SetTournamentRewardsMultiplier(itemName, true);
}

void FeaturesAtPurchase::OnItemCredited(int promotionId) {
  _stage.Get<PromotionManager>().CheckPurchaseAmountLeft(promotionId);
}

}  // namespace mm
