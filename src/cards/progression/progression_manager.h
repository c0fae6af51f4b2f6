#pragma once

#include <optional>
#include <vector>

#include "cards/progression/progression_system.h"
#include "core/data/data_storage.h"
#include "core/data/data_switchable.h"
#include "core/data/i_feature_progress.h"
#include "core/settings/consts.h"

namespace mm {

class IWexaAnalytics;
struct Userdata;

using ProgressionSystemStorage = IDataStorage<ProgressionSystemDto>;

// Turns disco balls into player levels, and remembers which features they have opened.
class ProgressionManager : public IFeatureProgress, public IDataSwitchable<const Userdata*> {
 public:
  // Where the progression system is stored.
  static constexpr char kStorageKey[] = "current_progression_system";

  explicit ProgressionManager(IWexaAnalytics& analytics) : _analytics(analytics) {}

  const std::vector<ProgressionLevel>& ProgressionTable() const {
    return _currentProgression.ProgressionTable();
  }
  const ProgressionSystem& CurrentProgression() const { return _currentProgression; }
  // The level that the player left last, whose reward they have just earned.
  std::optional<ProgressionLevel> GetCompletedLevel() const;
  // How far the player is into their level, in percent.
  int GetLevelProgression() const;
  // The threshold of the level after the table's last.
  int GetMaxLevelDiscoballs() const;

  // A feature without a row stays locked, at a level that nobody reaches.
  std::optional<ProgressionLevel> GetLevelByFeatureId(FEATURES feature) const override;
  int GetFeatureUnlockLevel(FEATURES feature) const override;
  bool IsFeatureUnlocked(FEATURES feature) const override;
  bool IsOnBoardingComplete(FEATURES feature) const;
  void OnFeatureUnlocked(FEATURES feature) override;
  void SetOnBoardingComplete(FEATURES feature);

  // Pays the cash and the unlimited-cards time of the list.
  void ClaimLevelUpReward(const std::vector<RewardItem>& levelUpRewards);
  // Starts again from the settings' table, fitted to another account's profile when given one.
  void LoadNewDataForFeature(const Userdata* data) override;

 protected:
  void OnCreate() override;

 private:
  void Load();
  void Save() const;
  void ApplyVersionUpdate();
  void MigrateFeatureFlags();
  void HandleDiscoBallChange(int discoballs);
  void SendRewardEvent(int completedLevel);
  void SetFeaturesForOnBoarding(int level);
  void ApplyFeature(FEATURES feature);

  IWexaAnalytics& _analytics;
  ProgressionSystemStorage _progressionSystemStorage{*this, kStorageKey};
  ProgressionSystem _currentProgression;
};

}  // namespace mm
