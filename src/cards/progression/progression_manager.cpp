/*
 * Keeps the player's level in step with their disco balls and saves the level table with its
 * feature flags. The ball count and current level live in DataManager; the table, with its
 * thresholds and flags, lives here. OnCreate loads the table, refreshes it after a version change
 * and fits it to the player, and from then on HandleDiscoBallChange answers each addition of
 * balls. Features open separately, through OnFeatureUnlocked. Code that changes the table has to
 * end in Save, or the change is lost on the next load.
 */
#include "cards/progression/progression_manager.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/logic_services.h"
#include "core/data/reward_timers.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/app_version_manager.h"
#include "core/settings/card_tier.h"
#include "core/settings/custom_deck.h"
#include "core/settings/settings_manager.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "platform/preferences.h"

namespace mm {
namespace {

// Holds the row after the level just reached; rewritten at each level-up.
constexpr const char* kNextLevelKey = "progression_level";
constexpr const char* kMaxDiscoballsKey = "max_discoballs";
constexpr float kPercent = 100;

// Leaves room for one more step in a 32-bit int: a threshold of 1,000,000,000 plus a step as large
// is 2,000,000,000, still below the limit of 2,147,483,647.
constexpr int kLargestRowNumber = 1'000'000'000;

// Where versions before the table remembered an unlocked feature.
constexpr std::pair<const char*, FEATURES> kLegacyFlags[] = {
    {"is_leaderboard_unlocked", FEATURES::LEADERBOARD},
    {"is_tournaments_unlock", FEATURES::TOURNAMENTS},
    {"is_daily_challenge_unlock", FEATURES::DAILY_CHALLENGE},
};

// Never empty: every player has a level.
ProgressionSystem::Rows ToRows(const ProgressionSystemDto& dto, const UserDecksDto& decks) {
  ProgressionSystem::Rows rows;
  for (const ProgressionLevelDto& row : dto.progression_table) {
    ProgressionLevel& added =
        rows.emplace_back(ProgressionLevel::DtoToProgressionLevel(row, decks));
    // The table grows from its last row, which would take for ever from far below zero.
    added.level = std::clamp(added.level, 0, kLargestRowNumber);
    // Negative thresholds become 0.
    added.discoballs = std::clamp(added.discoballs, 0, kLargestRowNumber);
  }
  // ProgressionSystem reads the last row without checking that there is one.
  if (rows.empty()) rows.push_back({.level = 1});
  return rows;
}

}  // namespace

void ProgressionManager::OnCreate() {
  Get<DataManager>().OnDiscoballsAdded.Subscribe(*this, &ProgressionManager::HandleDiscoBallChange);
  Load();
  // Runs before the table is fitted, so that the fit works with the new thresholds.
  if (AppVersionManager::IsVersionUpdated(*this)) ApplyVersionUpdate();
  _currentProgression.AdjustTableSize(Userdata::getNumber(*this, &Userdata::currentLevel),
                                      Userdata::getNumber(*this, &Userdata::discoballs));
  Save();
}

// The stored table wins over the settings' one. The settings' table is passed along in either
// case, because new rows are copied from it.
void ProgressionManager::Load() {
  const auto& settings = Get<SettingsManager>();
  const ProgressionSystemDto& configured = settings.GetProgressionSystemSettings();
  const UserDecksDto& decks = settings.GetDeckSettings();
  _currentProgression = {ToRows(_progressionSystemStorage.Load().value_or(configured), decks),
                         ToRows(configured, decks)};
}

void ProgressionManager::Save() const {
  _progressionSystemStorage.Save(_currentProgression.progressionSystemToDto());
}

// Refreshes the rows first, so that both flags are set by the new thresholds. The steps after the
// storage check are for players who have no stored table yet: their old flags are carried over and
// their level is worked out from their balls.
void ProgressionManager::ApplyVersionUpdate() {
  const int discoballs = Userdata::getNumber(*this, &Userdata::discoballs);
  _currentProgression.UpdateFrom(
      Get<SettingsManager>().GetProgressionSystemSettings().progression_table);
  _currentProgression.MarkUnlocked(discoballs);
  _currentProgression.MarkOnboarded(discoballs);
  // Has to be asked before MigrateFeatureFlags, whose calls already save the table.
  if (_progressionSystemStorage.IsDataAvailable()) return;
  MigrateFeatureFlags();
  Get<DataManager>().SetProgressLevel(_currentProgression.Reached(discoballs).level);
}

void ProgressionManager::MigrateFeatureFlags() {
  for (const auto& [key, feature] : kLegacyFlags) {
    // The key's presence is what counts; its value is not read.
    if (!Prefs().HasKey(key)) continue;
    SetOnBoardingComplete(feature);
    OnFeatureUnlocked(feature);
  }
}

void ProgressionManager::LoadNewDataForFeature(const Userdata* data) {
  // Deleted before Load, which would otherwise pick the stored table again. Without a profile, the
  // settings' table is then saved as it is.
  _progressionSystemStorage.DeleteData();
  Load();
  if (data) {
    _currentProgression.AdjustTableSize(data->currentLevel, data->discoballs);
    // AdjustTableSize has already set the unlocked flags, so only the onboarding ones remain.
    _currentProgression.MarkOnboarded(data->discoballs);
    Get<DataManager>().SetProgressLevel(_currentProgression.Reached(data->discoballs).level);
  }
  Save();
}

void ProgressionManager::HandleDiscoBallChange(int discoballs) {
  auto& hub = Get<DataManager>();
  const int reached = _currentProgression.Reached(discoballs).level;
  // Levels only go up here. A count that reaches no higher level returns without saving or telling
  // anyone.
  if (hub.UserData().currentLevel >= reached) return;
  SendRewardEvent(reached - 1);
  // Comes before the level-up event: GetLevelProgression needs a row above the reached one, or it
  // logs an error and returns 0.
  _currentProgression.GrowPastDiscoballs(discoballs);
  hub.SetProgressLevel(_currentProgression.Reached(discoballs).level);
  hub.InvokeUserLevelUpEvent(reached, GetLevelProgression());
  Save();
  const ProgressionLevel* next = _currentProgression.FindLevel(reached + 1);
  SaveJson(*this, kNextLevelKey, next ? std::optional(*next) : std::nullopt);
  SetFeaturesForOnBoarding(reached);
}

// Only reports the reward, and only the first of the list; paying is up to ClaimLevelUpReward. The
// check for an empty list has to stay ahead of FirstReward.
void ProgressionManager::SendRewardEvent(int completedLevel) {
  const ProgressionLevel* completed = _currentProgression.FindLevel(completedLevel);
  if (!completed || completed->levelUpRewards.empty()) return;
  const RewardItem reward = completed->FirstReward();
  _analytics.AddTransactionEvent(TRANSACTION_TYPE::PROGRESSION_REWARD,
                                 static_cast<CURRENCY_TYPE>(reward.type), reward.value,
                                 SOURCE_TYPE::PROGRESSION_LEVEL, completedLevel, /*toSend=*/false);
}

// These features need data from the server, which is fetched one level ahead of their tutorial.
void ProgressionManager::SetFeaturesForOnBoarding(int level) {
  // True on entering the row that holds the feature, while the feature itself opens on leaving it.
  // A feature in row 4 is prepared at level 4 and opens at level 5.
  const auto unlocksNext = [&](FEATURES feature) {
    const std::optional<ProgressionLevel> row = GetLevelByFeatureId(feature);
    return row && !row->isUnlocked && row->level == level;
  };
  auto& hub = Get<DataManager>();
  if (unlocksNext(FEATURES::TOURNAMENTS)) hub.tournamentInstance->LoadTournamentsForTutorial();
  if (unlocksNext(FEATURES::FRIENDZONE))
    Get<LogicServices>().InitSocialManagers(/*isTutorial=*/true);
}

// At level 1 there is normally no row below, and the result is empty.
std::optional<ProgressionLevel> ProgressionManager::GetCompletedLevel() const {
  const int level = Get<DataManager>().UserData().currentLevel;
  const ProgressionLevel* row = _currentProgression.FindLevel(level - 1);
  return row ? std::optional(*row) : std::nullopt;
}

int ProgressionManager::GetLevelProgression() const {
  const int discoballs = Get<DataManager>().UserData().discoballs;
  const ProgressionLevel& reached = _currentProgression.Reached(discoballs);
  const ProgressionLevel* next = _currentProgression.FindLevel(reached.level + 1);
  // Also keeps the division below from dividing by zero.
  if (!next || next->discoballs <= reached.discoballs) {
    AppLog::ToFirebase(*this,
                       "No progression level follows level " + std::to_string(reached.level));
    return 0;
  }
  // With thresholds 1000 and 3000, 1500 balls give 500 * 100 / 2000 = 25. The fraction is cut off,
  // and working in float keeps the product from overflowing an int.
  return static_cast<int>(static_cast<float>(discoballs - reached.discoballs) * kPercent /
                          static_cast<float>(next->discoballs - reached.discoballs));
}

// Besides returning the threshold, each call writes it to the preferences.
int ProgressionManager::GetMaxLevelDiscoballs() const {
  const int threshold = _currentProgression.NextThreshold();
  Prefs().SetInt(kMaxDiscoballsKey, threshold);
  return threshold;
}

// Returns a copy, so changing it leaves the table alone; flags are set through FindFeature
// instead. If several rows name the feature, the first one counts.
std::optional<ProgressionLevel> ProgressionManager::GetLevelByFeatureId(FEATURES feature) const {
  const auto row = std::ranges::find(ProgressionTable(), static_cast<int>(feature),
                                     &ProgressionLevel::unlockFeatureId);
  return row != ProgressionTable().end() ? std::optional(*row) : std::nullopt;
}

int ProgressionManager::GetFeatureUnlockLevel(FEATURES feature) const {
  const std::optional<ProgressionLevel> row = GetLevelByFeatureId(feature);
  // One above the row's own level, since a row is finished when the player leaves it: row 4 gives
  // 5.
  return row ? row->level + 1 : std::numeric_limits<int>::max();
}

bool ProgressionManager::IsFeatureUnlocked(FEATURES feature) const {
  const std::optional<ProgressionLevel> row = GetLevelByFeatureId(feature);
  return row && row->isUnlocked;
}

bool ProgressionManager::IsOnBoardingComplete(FEATURES feature) const {
  const std::optional<ProgressionLevel> row = GetLevelByFeatureId(feature);
  return row && row->isOnBoardingComplete;
}

// Saves the flag before starting the feature and telling listeners. Call it once per feature: it
// does not look at the old flag, and a tier feature adds a card on each call.
void ProgressionManager::OnFeatureUnlocked(FEATURES feature) {
  ProgressionLevel* row = _currentProgression.FindFeature(static_cast<int>(feature));
  if (!row) return;
  row->isUnlocked = true;
  Save();
  ApplyFeature(feature);
  Get<DataManager>().InvokeNewFeatureUnlockedEvent(feature);
}

void ProgressionManager::ApplyFeature(FEATURES feature) {
  auto& hub = Get<DataManager>();
  // Features outside these branches need nothing beyond their flag.
  if (feature == FEATURES::FRIENDZONE) {
    Get<LogicServices>().InitSocialManagers(/*isTutorial=*/false);
  } else if (feature == FEATURES::DAILY_CHALLENGE) {
    Get<LogicServices>().InitDailyChallengeManager();
  } else if (IsTierFeature(feature)) {
    hub.addCard(TierOfFeature(feature), 1);
  }
}

void ProgressionManager::SetOnBoardingComplete(FEATURES feature) {
  ProgressionLevel* row = _currentProgression.FindFeature(static_cast<int>(feature));
  if (!row) return;
  row->isOnBoardingComplete = true;
  Save();
}

// Reward types other than these two are passed over. No record of the payment is kept here, so a
// list handed in twice is paid twice.
void ProgressionManager::ClaimLevelUpReward(const std::vector<RewardItem>& levelUpRewards) {
  auto& hub = Get<DataManager>();
  for (const RewardItem& reward : levelUpRewards) {
    const auto type = static_cast<REWARD_TYPE>(reward.type);
    if (type == REWARD_TYPE::CASH) {
      hub.addCash(reward.value);
    } else if (type == REWARD_TYPE::UNLIMITED_CARDS) {
      hub.rewardTimersManager->AddUnlimitedCards(reward.value);
    }
  }
}

}  // namespace mm
