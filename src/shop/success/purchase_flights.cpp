/*
 * Turns the contents of a purchase into reward animations on the home screen. The context serves
 * to find the home and the picture library, so any object in the scene can start a flight. Rewards
 * without a picture are skipped silently.
 */
#include "shop/success/purchase_flights.h"

#include <fmt/format.h>

#include "cards/play_deck/home_play_manager.h"
#include "cards/rewards/claim_flows.h"
#include "cards/rewards/home_rewards_animation_view.h"
#include "engine/core/object.h"
#include "home/screen/home_manager.h"

namespace mm::purchase_flights {

std::optional<Sprite> CardIcon(int index) {
  constexpr int kCardPictures = 5;
  // Indices 0 to 4 have a picture; FlyCards relies on the empty result to skip any other.
  if (index < 0 || index >= kCardPictures) return std::nullopt;
  return fmt::format("RoruziZeriz/cards/card_{}", index);
}

void FlyCash(const Object& context, int amount) {
  Object& home = *context.Find<HomeManager>();
  home.Make<ClaimCashFlow>(amount, context.Find<HomeManager>()->cashBalanceManager)
      .StartAnimation();
}

void FlyCards(const Object& context, int cardIndex, int amount) {
  const auto icon = CardIcon(cardIndex);
  if (!icon) return;
  context.Find<HomeManager>()->Make<ClaimNewCardsFlow>(*icon, amount, /*isRefill=*/false,
                                                       /*isPackManagerAction=*/false);
}

void FlyBoosters(const Object& context, const std::vector<StoreBooster>& boosters) {
  std::vector<BoostersClusterRewardConfig> configs;
  for (const StoreBooster& booster : boosters) {
    const Sprite icon = fmt::format("RoruziZeriz/boosters/booster_{}", booster.boosterId);
    if (context.Pictures().Exists(icon)) configs.push_back({booster.amount, icon});
  }
  // Boosters without a picture were left out above; when none remain, no animation is started.
  if (configs.empty()) return;
  context.Find<HomePlayManager>()->homeRewardsAnimationView->AnimateBoostersClusterRewardCollect(
      std::move(configs));
}

}  // namespace mm::purchase_flights
