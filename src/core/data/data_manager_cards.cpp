// The data hub's facade for cards, packs and feature unlocks.

#include <algorithm>

#include "core/data/data_manager.h"
#include "core/data/i_card_stock.h"
#include "core/data/i_feature_progress.h"
#include "core/data/reward_timers.h"
#include "core/settings/card_progression.h"
#include "core/settings/pack.h"
#include "core/settings/settings_manager.h"
#include "platform/preferences.h"

namespace mm {

int DataManager::GetCardsAmountReturn() const {
  // Stored settings may say anything; no period takes cards away.
  return std::max(settingsManagerInstance->GetUserSettings().cards_amount_return, 0);
}

// Purchases use this as the number of cards in each pack they credit.
int DataManager::GetDefaultPackSize() const {
  return settingsManagerInstance->GetUserSettings().default_pack;
}

// The refill time and the refill cost below come from the preferences, while the default pack size
// comes from the user settings.
int DataManager::getRestoreDuration() const { return Prefs().GetInt("default_pack_timer"); }

int DataManager::getPackRefillCost() const { return Prefs().GetInt("pack_refill"); }

// Matches on Pack::type and returns a copy of the first pack found, so a caller may keep it after
// the settings change. An unknown id gives an empty result.
std::optional<Pack> DataManager::getPackById(int pack_id) const {
  const auto& packs = settingsManagerInstance->GetPackSettings();
  const auto pack = std::ranges::find(packs, pack_id, &Pack::type);
  if (pack == packs.end()) return std::nullopt;
  return *pack;
}

// Differs from GetCardByType below in letter case and result: this one gives a CardDto, the other
// a Card. StartGameCard needs the CardDto.
std::optional<CardDto> DataManager::getCardByType(int type) const {
  return cardStock->getCardByType(type);
}

std::optional<Card> DataManager::GetCardByType(int type) const {
  return cardStock->GetCardByType(type);
}

std::vector<Card> DataManager::GetUserCards() const { return cardStock->UserCards(); }

bool DataManager::IsCardTypeAvailable(CARD_TYPE type) const {
  return cardStock->IsCardTypeAvailable(static_cast<int>(type));
}

float DataManager::getNextPackTimeEpoch() const { return cardStock->GetNextPackTimeEpoch(); }

// The stock has no balance of its own to go by here, so the hub passes the player's current card
// count.
int DataManager::BuyDefaultPack() { return cardStock->BuyDefaultPack(_currentUserData.cards); }

// Grants the unlimited time before the stock checks the onboarding, so that check runs with the
// timer already extended.
void DataManager::ClaimUnlimitedCardsForOnboarding() {
  rewardTimersManager->AddUnlimitedCards(
      settingsManagerInstance->GetUserSettings().first_pack_timer);
  cardStock->CheckFirstPackOnboarding();
}

int DataManager::GetFeatureUnlockLevel(FEATURES feature) const {
  return featureProgress->GetFeatureUnlockLevel(feature);
}

// Copies just the name and level out of the progress row, which keeps the row's type away from
// callers. A feature without a row gives an empty result rather than level 0.
std::optional<DataManager::FeatureUnlock> DataManager::GetFeatureUnlock(FEATURES feature) const {
  const auto row = featureProgress->GetLevelByFeatureId(feature);
  if (!row) return std::nullopt;
  return FeatureUnlock{.featureName = row->featureName, .level = row->level};
}

// Also the gate inside the hub: the daily challenge stays hidden and leaderboard visits go
// uncounted until their feature is unlocked.
bool DataManager::IsFeatureUnlocked(FEATURES feature) const {
  return featureProgress->IsFeatureUnlocked(feature);
}

// Passes the unlock to the feature progress and raises nothing itself; the hub's own event goes
// out through InvokeNewFeatureUnlockedEvent.
void DataManager::OnFeatureUnlocked(FEATURES feature) {
  featureProgress->OnFeatureUnlocked(feature);
}

bool DataManager::IsPlayedUnlimitedCard() const { return cardStock->IsPlayedUnlimitedCard(); }

std::optional<CardProgression> DataManager::GetAvailableGameProgression(
    const Userdata& userData) const {
  return cardStock->getAvailableGameProgression(userData);
}

}  // namespace mm
