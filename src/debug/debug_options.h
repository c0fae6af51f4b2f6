#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "kit/options/debug_option.h"

namespace mm {

// What testers may change in the game's state, for the debug options panel. Each read asks the
// services anew; an option whose service is absent reads as empty and does nothing.
class DebugOptions : public Object, public OptionsContainer {
 public:
  // The development dashboard's path, followed by the user id.
  static constexpr const char* kCreatedDatePath = "/dashboard/v1/users/updateUserCreatedDate/";

  std::vector<DebugOption> Options() override;

  // Makes the options once, as the app's own, and lists them in the panel.
  static void OnStartup(const Object& context);
  void OnPropertyChanged(const std::string& propertyName) { PropertyChanged.Raise(propertyName); }

  // The disco balls changed: unlock, in the progression's order, every feature passed on the way.
  void CheckUnlockFeature() const;
  Task<> SetCreateDateToAWeekAgo();
  Task<> SwitchToVip();
  // The text of a daily-challenge reward type.
  static std::string RewardTypeName(int type);

  Event<const std::string&> PropertyChanged;
  // The die's face kept for display while there is no board.
  int currentSide = -1;

 private:
  std::vector<DebugOption> UserDataOptions();
  std::vector<DebugOption> DailyChallengeOptions();
  std::vector<DebugOption> RoruziZerizOptions();
  std::vector<DebugOption> VipBoardOptions();
  std::vector<DebugOption> CoreLoopOptions();
  std::vector<DebugOption> AdsOptions();
  std::vector<DebugOption> ExperimentsOptions();
  void RefreshHome() const;
  void ShiftStartDate() const;
};

}  // namespace mm
