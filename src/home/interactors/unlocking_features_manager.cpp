/*
 * Compares the player's level and disco balls with the unlock thresholds, at the start and on each
 * update, and has the data manager record what has been reached. Each pass ends by reporting that
 * no home turn is needed. Promotions take a separate path, because they depend on disco balls and
 * also bring an interactor of their own to the home.
 */
#include "home/interactors/unlocking_features_manager.h"

#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/screen/home_manager.h"
#include "meta/events/home/home_promotions_manager.h"
#include "platform/preferences.h"

namespace mm {

void UnlockingFeaturesManager::OnCreate() {
  _priority = POPUPS_PRIORITY;
  AddToHomesInteractorsList();
}

void UnlockingFeaturesManager::InitComponent() {
  CheckAndUnlockFeatures();
  HomeInteractorComponent::InitComponent();
}

bool UnlockingFeaturesManager::IsAllCardsTypesUnlocked() const {
  return IsSilverCardTypeUnlocked() && IsGoldCardTypeUnlocked() && IsDiamondCardTypeUnlocked();
}

bool UnlockingFeaturesManager::IsPromotionsUnlocked() const {
  return Get<DataManager>().IsPromotionsUnlocked();
}

bool UnlockingFeaturesManager::IsUnlocked(FEATURES feature) const {
  return Get<DataManager>().IsFeatureUnlocked(feature);
}

void UnlockingFeaturesManager::CheckAndUnlockFeatures() {
  for (FEATURES feature : {FEATURES::LEADERBOARD, FEATURES::FRIENDZONE, FEATURES::SILVER_CARD,
                           FEATURES::GOLD_CARD, FEATURES::DIAMOND_CARD, FEATURES::TOURNAMENTS}) {
    CheckForUnlock(feature);
  }
  CheckForPromotionsUnlock();
  CheckForUnlock(FEATURES::DAILY_CHALLENGE);
  DoneProccessingWithNoAction();
}

void UnlockingFeaturesManager::CheckForUnlock(FEATURES feature) {
  auto& data = Get<DataManager>();
  // Keeps later passes from reporting the same unlock again.
  if (IsUnlocked(feature)) return;
  // The level itself counts: a feature with unlock level 5 opens at 5, and also for a player who
  // went from 4 straight to 7.
  if (data.UserData().currentLevel >= data.GetFeatureUnlockLevel(feature)) {
    data.OnFeatureUnlocked(feature);
  }
}

void UnlockingFeaturesManager::CheckForPromotionsUnlock() {
  auto& data = Get<DataManager>();
  // The stored mark alone: `IsPromotionsUnlocked` holds as soon as the disco balls suffice.
  if (Prefs().GetInt("is_promotions_unlock", 0) == 1) return;
  if (data.UserData().discoballs < data.GetPromotionsUnlockLevel()) return;
  data.OnPromotionsUnlocked();
  HomePromotionsManager& promotions = *Home().homePromotionsManager;
  // The unlock is recorded by now in either case; this only keeps a registered interactor from
  // being added twice.
  if (Interactors().IsRegistered(promotions)) return;
  promotions.UnlockPromotionsManager();
  Home().AddDefaultTimedInteractor(promotions);
}

}  // namespace mm
