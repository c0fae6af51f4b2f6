/*
 * Fronts several services for the main scene. Balance getters read the user data afresh at each
 * call, scene calls go to the scene manager with the additive flag turned into a load mode, and
 * screenshots and sharing are started without waiting for the outcome. The one list it walks is
 * the registered cash panels, which UpdateCashBalances tells to refresh.
 */
#include "hosting/flow/wexa_main.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "engine/scene/scene_manager.h"
#include "home/audio/haptics_manager.h"
#include "home/balances/cash_balance_manager.h"
#include "hosting/flow/screenshooter.h"
#include "platform/sdk/share_sdk.h"

namespace mm {
namespace {

constexpr const char* kInviteLink = "https://merrymaze.invalid/invite";

LoadMode GetSceneMode(bool isAdditive) {
  return isAdditive ? LoadMode::Additive : LoadMode::Single;
}

}  // namespace

DataManager& WexaMain::DataManager() const { return Get<mm::DataManager>(); }

HapticsManager& WexaMain::HapticsManager() const { return Get<mm::HapticsManager>(); }

int WexaMain::StarsAmount() const { return DataManager().UserData().stars; }

int WexaMain::CashAmount() const { return DataManager().UserData().cash; }

int WexaMain::NumOfPlayableCards() const { return DataManager().UserData().cards; }

int WexaMain::NextCardsPackPurchaseAmount() const { return DataManager().getPackRefillCost(); }

void WexaMain::UpdateCashBalances() {
  for (const Ref<CashBalanceManager>& panel : cashBalanceManagers) {
    // An empty Ref is passed over and stays in the list; entries are not removed here.
    if (panel) panel->UpdateBalance();
  }
}

void WexaMain::LoadScene(const std::string& sceneName, bool isAdditive, Callback<> callback) {
  Scenes().Load(sceneName, std::move(callback), GetSceneMode(isAdditive));
}

void WexaMain::LoadScene(int sceneIndex, bool isAdditive, Callback<> callback) {
  Scenes().Load(sceneIndex, std::move(callback), GetSceneMode(isAdditive));
}

void WexaMain::UnloadScene(const std::string& sceneName, Callback<> callback) {
  Scenes().Unload(sceneName, std::move(callback));
}

void WexaMain::UnloadScene(int sceneIndex, Callback<> callback) {
  Scenes().Unload(sceneIndex, std::move(callback));
}

bool WexaMain::IsSceneCurrentlyLoaded(const std::string& sceneNameNoExtension) const {
  return Scenes().IsLoaded(sceneNameNoExtension);
}

std::string WexaMain::GetSuffixStringByRank(int rank) {
  // The tens digit decides first: 111 % 100 / 10 is 1, so 111 gets "th", while 121 gives 2 and
  // goes on to "st". Ranks ending in 0 or in 4 to 9 fall through to "th".
  const bool isTeen = rank % 100 / 10 == 1;
  if (!isTeen && rank % 10 == 1) return "st";
  if (!isTeen && rank % 10 == 2) return "nd";
  if (!isTeen && rank % 10 == 3) return "rd";
  return "th";
}

void WexaMain::TakeScreenshot(const std::string& sName, float offset) {
  // The task is not awaited, so this returns before the picture is written; the Screenshooter
  // destroys itself at the end.
  Make<Screenshooter>().TakeCroppedScreenshot(sName, offset);
}

void WexaMain::OpenNativeShareDialog() {
  const Callback<const ShareResult&> report{
      this, [this](const ShareResult& share) {
        WexaLogger::Log(
            *this, fmt::format("Share result: {}, selected app: {}", share.result, share.target));
      }};
  Get<ShareSdk>().Share({.subject = "🕺🏽 Merrymaze",
                         .text = "🤩 I'm playing Merrymaze! Join me! 💜",
                         .url = kInviteLink},
                        report);
}

}  // namespace mm
