/*
 * Does its work in one pass when it is initialised: it learns whether the app's version changed,
 * and from that decides on the popup with its gift and on the reset of the fail counters. It
 * removes itself at once without a popup, otherwise from the callback handed to the popup.
 */
#include "home/interactors/updates_service.h"

#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "core/data/flow_keys.h"
#include "core/settings/app_version_manager.h"
#include "core/settings/game.h"
#include "core/settings/reward.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/popups/major_updates.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr const char* kShownKey = "MajorUpdates";

}  // namespace

void UpdatesService::OnCreate() {
  _priority = UPDATES_PRIORITY;
  AddToHomesInteractorsList();
}

void UpdatesService::InitComponent() {
  // Comes first, as both steps below read the flag.
  _isVersionUpdated = AppVersionManager::IsVersionUpdated(*this);
  const bool showsPopup = CheckForMajorUpdateInit();
  ResetFailCounter();
  DoneProccessingWithNoAction();
  HomeInteractorComponent::InitComponent();
  // With a popup on its way the node must live on, because the callbacks use `this`.
  if (!showsPopup) Destroy();
}

bool UpdatesService::CheckForMajorUpdateInit() {
  if (!_isMajorUpdateActive || !_isVersionUpdated || Prefs().GetInt(kShownKey, 0) != 0)
    return false;
  // Marked before the popup is asked for, so the gift is not claimed again even if the scene never
  // gets to load.
  Prefs().SetInt(kShownKey, 1);
  Interactors().AskShowPopup("MajorUpdatesScene", {this, [this] { SetPopupData(); }});
  auto& data = Get<DataManager>();
  data.claimGiftBox(data.GetMajorUpdateGift().rewardSource, false);
  return true;
}

void UpdatesService::SetPopupData() {
  Find<MajorUpdates>()->SetMajorUpdatesData({this, [this] { Destroy(); }});
}

void UpdatesService::ResetFailCounter() {
  if (!_isVersionUpdated) return;
  Prefs().SetInt(flow_keys::kFailedGameId, -1);
  auto games = LoadJson<std::vector<Game>>(*this, flow_keys::kUserGames);
  // Without a loaded list nothing is written back.
  if (!games) return;
  for (Game& game : *games)
    game.fail_counter = 0;
  SaveJson(*this, flow_keys::kUserGames, *games);
}

}  // namespace mm
