/*
 * Keeps the view of the current party in step with the player's data and swaps it when the party,
 * the platform mode or the art changes. SetPartyData is the common way in: it creates a view if
 * asked to and refreshes its built tasks, but touches no view in VIP mode. The party's id is read
 * from DataManager on each call, so a step that changes the current scene must come before the new
 * view is created. _currentParty may be null, and the code that uses it has to allow for that.
 */
#include "meta/parties/view/party_manager.h"

#include <algorithm>

#include "core/content/injected_asset_loader.h"
#include "core/data/data_manager.h"
#include "engine/scene/scene_manager.h"
#include "home/audio/music_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/start_party_scene_manager.h"

namespace mm {
namespace {

constexpr char kGamesBgFallback[] = "parties/party_1/backdrop";
constexpr float kVipExitDelay = 4;
constexpr float kQuickHideSeconds = 0.05f;
constexpr float kRebuildDelay = 0.5f;
constexpr float kModeSwitchEndDelay = 2;
// How long the invitation covers the home when the parties come back.
constexpr float kInvitationSeconds = 3;

}  // namespace

void PartyManager::OnCreate() {
  _priority = PARTY_PRIORITY;
  HomeInteractorComponent::OnCreate();
  Get<InjectedAssetLoader>().handleLoadComplete.Subscribe(*this, &PartyManager::OnBundleLoaded);
}

// A party that was put up without its bundle gets its art as soon as that arrives.
void PartyManager::OnBundleLoaded() {
  // An empty backdrop marks a view that was built from an empty layout.
  const bool isBlank = _currentParty && _currentParty->PartyGamesPortBg().empty();
  // The event may be about another party's bundle, so the load is checked for the id on show.
  if (!isBlank || !InjectedAssetLoader::IsLoaded(*this, _currentParty->Id())) return;
  // The id is kept first because DestroyPartyView clears _currentParty.
  const int partyId = _currentParty->Id();
  DestroyPartyView();
  _currentParty = Add<Party>(partyId);
  _currentParty->AdjustPartyTasks();
}

void PartyManager::InitComponent() {
  SetPartyData(true, false);
  HomeInteractorComponent::InitComponent();
}

int PartyManager::CurrentPartyId() const {
  // The saved scene can lie beyond the last party that is open: with scene 7 saved and 5 the last
  // open one, this gives 5.
  return std::min(Get<DataManager>().UserData().current_scene, LastPartyIdPrefab());
}

int PartyManager::LastPartyIdPrefab() const {
  return Get<DataManager>().GetLastAvailableSceneIdByUserData();
}

float PartyManager::CurrentPartyProgression() const {
  return Get<DataManager>().UserData().scene_progress;
}

AvailableTaskList PartyManager::AvailableTasks() const {
  return Get<DataManager>().GetAvailableTasks(CurrentPartyId());
}

std::vector<PartyTask> PartyManager::GetAllPartyTasks() const {
  return Get<DataManager>().getTasksBySceneId(CurrentPartyId());
}

int PartyManager::CurrentPartyStatus() const {
  return Get<DataManager>().getSceneById(CurrentPartyId()).value_or(UserScene()).status;
}

bool PartyManager::IsPartyCompleted() const {
  return CurrentPartyStatus() == SCENE_STATUS::COMPLETED;
}

// Asked after unlockNextScene, which leaves a party fully built only when no next one could open.
bool PartyManager::IsNoMorePartiesAvailable() const {
  return CurrentPartyStatus() == SCENE_STATUS::ALL_BUILT;
}

Sprite PartyManager::GetPartyBackground() const {
  if (CurrentPlatformMode() == PlatformMode::VIP) return Home().vIPHomeManager->VipGamesBg();
  const bool hasOwn = _currentParty && !_currentParty->PartyGamesPortBg().empty();
  // The fallback keeps the games from having no background while the party is missing or still
  // lacks its art.
  return hasOwn ? _currentParty->PartyGamesPortBg() : kGamesBgFallback;
}

void PartyManager::SetPartyData(bool instantiateNewParty, bool isEndOfParty) {
  if (CurrentPlatformMode() != PlatformMode::VIP) {
    if (instantiateNewParty) _currentParty = Add<Party>(CurrentPartyId());
    if (_currentParty) _currentParty->AdjustPartyTasks();
  }
  // At the end of a party the turn is not handed back here; that is left to the caller.
  if (!isEndOfParty) DoneProccessingWithNoAction();
}

void PartyManager::DestroyPartyView() {
  if (_currentParty) _currentParty->Destroy();
  _currentParty = nullptr;
}

void PartyManager::ExitPartiesMode() {
  if (CurrentPlatformMode() == PlatformMode::VIP && _currentParty) {
    // The old view stays under the change of mode for four seconds before it goes.
    _currentParty->DestroyAfter(kVipExitDelay);
  }
}

Task<> PartyManager::AdjustPartyAfterExitMode(bool isEoc) {
  Get<MusicManager>().TogglePartiesBgMusic(false);
  Home().homeVisualManager->ToggleHomeComponents(false, kQuickHideSeconds);
  // Must come before SetPartyData, which picks the party to show from the data that this may
  // change.
  Get<DataManager>().unlockNextScene();
  co_await WaitSeconds(kRebuildDelay);
  if (isEoc) {
    co_await ReturnFromEndOfContent();
  } else {
    DestroyPartyView();
    SetPartyData(true, false);
    // Gives the new view a frame before the invitation takes its banner and backdrop from it.
    co_await WaitFrames();
    LoadStartPartyScene();
    co_await WaitSeconds(kInvitationSeconds);
  }
  Home().UpdateHomeData();
  Home().homeVisualManager->ToggleHomeComponents(true);
  co_await WaitSeconds(kModeSwitchEndDelay);
  // The home has been updated, shown again and given two seconds before the action is resolved and
  // the switch reported as done.
  HomeActionResolved();
  Interactors().platformModeManager->DoneSwitchingMode();
}

// The old party stays on show until the invitation covers the change.
Task<> PartyManager::ReturnFromEndOfContent() {
  // The old view is moved out so that SetPartyData can store the new one without losing it; both
  // exist until the Destroy below.
  const Ref<Party> oldParty = std::exchange(_currentParty, nullptr);
  SetPartyData(true, false);
  // In VIP mode SetPartyData creates no view, so there is no invitation and only the last half of
  // the wait remains.
  if (const Ref<Party> newParty = _currentParty) {
    const Vec2 originScale = newParty->Scale();
    // Hides the new party while the old one is still in sight. Its scale comes back after 3 / 2 =
    // 1.5 seconds, under the invitation, and the old party goes at the same moment.
    newParty->SetScale(0);
    co_await WaitFrames();
    LoadStartPartyScene();
    co_await WaitSeconds(kInvitationSeconds / 2);
    newParty->SetScale(originScale);
  }
  if (oldParty) oldParty->Destroy();
  co_await WaitSeconds(kInvitationSeconds / 2);
}

void PartyManager::LoadStartPartyScene() {
  if (!_currentParty) return;
  const Sprite banner = _currentParty->PartyTitleHeadline();
  const Sprite bg = _currentParty->PartyGamesPortBg();
  // The callback runs once the scene is loaded, so it carries its own copies of both sprites and
  // does not reach for a party that may have been replaced by then.
  Scenes().Load("StartPartyScene",
                {this, [=, this] { Find<StartPartySceneManager>()->ShowStartParty(banner, bg); }});
}

bool PartyManager::SetPartyFromBackdoor(int requiredPartyId) {
  auto& data = Get<DataManager>();
  // An id out of range is refused before anything has been changed.
  if (requiredPartyId < kFirstPartyId || requiredPartyId > data.GetLastAvailableScene())
    return false;
  // CurrentPartyId never goes past the last open party. Asking for 8 while 5 is the last would
  // still show 5, so the break is lifted before the scene is changed.
  if (LastPartyIdPrefab() < requiredPartyId) data.RemoveVipBreakTillSceneId(requiredPartyId);
  data.changeCurrentScene(requiredPartyId);
  Home().homeTasksManager->lastUpgradedTask.reset();
  if (CurrentPlatformMode() != PlatformMode::VIP) DestroyPartyView();
  SetPartyData(true, false);
  Home().homeTasksManager->AdjustNumOfAvailableTasks();
  // The fans screen is refreshed only if it is open at the time.
  if (auto fansScreen = Find<FansScreenManager>()) fansScreen->SetFansData();
  return true;
}

}  // namespace mm
