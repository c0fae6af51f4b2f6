#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace mm {

class CashBalanceManager;
class DataManager;
class HapticsManager;
class SFXManager;

// The root service of the main scene: scenes, balances, haptics, screenshots and sharing.
class WexaMain : public Object {
 public:
  mm::DataManager& DataManager() const;
  mm::HapticsManager& HapticsManager() const;

  int StarsAmount() const;
  int CashAmount() const;
  int NumOfPlayableCards() const;
  int NextCardsPackPurchaseAmount() const;
  bool CanPurchaseWithCash(int numOfCoins) const { return CashAmount() >= numOfCoins; }
  void UpdateCashBalances();

  void LoadScene(const std::string& sceneName, bool isAdditive = true, Callback<> callback = {});
  void LoadScene(int sceneIndex, bool isAdditive = true, Callback<> callback = {});
  void UnloadScene(const std::string& sceneName, Callback<> callback = {});
  void UnloadScene(int sceneIndex, Callback<> callback = {});
  bool IsSceneCurrentlyLoaded(const std::string& sceneNameNoExtension) const;

  // "st", "nd", "rd" or "th".
  static std::string GetSuffixStringByRank(int rank);
  void TakeScreenshot(const std::string& sName, float offset);
  void OpenNativeShareDialog();

  // The sound player and the cash panels register themselves here.
  Ref<mm::SFXManager> SFXManager;
  std::vector<Ref<CashBalanceManager>> cashBalanceManagers;
};

}  // namespace mm
