/*
 * Forwards each question about a feature to the data manager and keeps no unlock state of its own;
 * the checks run on init and on update are what make the data manager record new unlocks.
 */
#pragma once

#include "core/settings/consts.h"
#include "home/interactors/home_interactor_component.h"

namespace mm {

// Unlocks the features whose level the player has reached, and says which are unlocked.
class UnlockingFeaturesManager : public HomeInteractorComponent {
 public:
  bool IsLeaderboardUnlocked() const { return IsUnlocked(FEATURES::LEADERBOARD); }
  bool IsFriendsZoneUnlocked() const { return IsUnlocked(FEATURES::FRIENDZONE); }
  bool IsSilverCardTypeUnlocked() const { return IsUnlocked(FEATURES::SILVER_CARD); }
  bool IsGoldCardTypeUnlocked() const { return IsUnlocked(FEATURES::GOLD_CARD); }
  bool IsDiamondCardTypeUnlocked() const { return IsUnlocked(FEATURES::DIAMOND_CARD); }
  bool IsAllCardsTypesUnlocked() const;
  bool IsEventsUnlocked() const { return IsUnlocked(FEATURES::TOURNAMENTS); }
  bool IsDailyChallengeUnlocked() const { return IsUnlocked(FEATURES::DAILY_CHALLENGE); }
  bool IsPromotionsUnlocked() const;

  // Can be repeated at will, as features already unlocked are passed over.
  void CheckAndUnlockFeatures();
  void InitComponent() override;
  // Repeats the whole pass, since the level or the disco balls may have grown.
  void UpdateByPartiesMode() override { CheckAndUnlockFeatures(); }

 private:
  void OnCreate() override;
  bool IsUnlocked(FEATURES feature) const;
  void CheckForUnlock(FEATURES feature);
  // Apart from `CheckForUnlock` because its threshold counts disco balls, not levels.
  void CheckForPromotionsUnlock();
};

}  // namespace mm
