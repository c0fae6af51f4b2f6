// The end of a party: its gift, the celebration, a chat, and the next party.

#include "core/data/data_manager.h"
#include "engine/scene/scene_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "meta/parties/ending/end_of_party_one_manager.h"
#include "meta/parties/ending/end_of_party_rewards_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/tasks/tasks_popup_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_manager.h"

namespace mm {
namespace {

// Loading and unloading share this name, so the scene that EndParty opens is the one the chat step
// closes.
constexpr char kRewardsScene[] = "EndOfPartyScene";
constexpr float kShowHomeSeconds = 0.25f;
constexpr float kChatDelay = 0.5f;
constexpr float kResolveAfterChatDelay = 1.15f;

}  // namespace

// Hands EndParty to the tasks popup as the callback of its gift, which is what sets the ending in
// motion.
void PartyManager::OnAllTasksBuilt() {
  Find<TasksPopupManager>()->SetGift({this, [this] { EndParty(); }});
}

void PartyManager::EndParty() {
  // Raised before the scene loads. ResolveEnding reads the flag after the chat, and
  // UpdateHomeAfterPartyDone lowers it.
  _endOfPartyLoop = true;
  Scenes().Load(kRewardsScene, {this, [this] { OnEndOfPartySceneLoaded(); }});
}

void PartyManager::OnEndOfPartySceneLoaded() {
  Home().homeVisualManager->ToggleHomeComponents(true, kShowHomeSeconds);
  Home().homeTasksManager->AdjustNumOfAvailableTasks();
  // Unlocking comes before ShowEndOfPartySequence, which takes the finished party to be the one
  // just before the current.
  Get<DataManager>().unlockNextScene();
  Find<EndOfPartyRewardsManager>()->StartRewardsAnimation();
}

void PartyManager::AdjustEndOfParty() {
  After(kChatDelay, [this] { ShowEndOfPartySequence(); });
}

void PartyManager::ShowEndOfPartySequence() {
  // With a current party of 5 the finished one is 4, and the generic scene gets 4 as its chat. The
  // id is captured by value, so the callback still has it when the scene has loaded.
  const int finishedId = CurrentPartyId() - 1;
  const bool isNextOpen = CurrentPartyStatus() <= SCENE_STATUS::LOCKED;
  if (isNextOpen && finishedId > kFirstPartyId) {
    Scenes().Load("GenericEndOfPartyScene",
                  {this, [this, finishedId] { OnGenericEndingLoaded(finishedId); }});
  } else if (isNextOpen && finishedId == kFirstPartyId) {
    Scenes().Load("EndOfParty_1", {this, [this] { OnFirstEndingLoaded(); }});
  } else {
    // Null stands for "no chat to wait for", so the delay before ResolveEnding starts at once. The
    // next call lowers `_endOfPartyLoop` within that delay, which leaves IsBuilding to decide
    // there.
    OnEndOfPartyChatSceneLoaded(nullptr);
    UpdateHomeAfterPartyDone();
    // No chat scene follows to bring the panels back, and the home may well stay in this mode.
    if (!Interactors().platformModeManager->IsModeToChange())
      Home().AdjustHomeAfterEndOfPartyLoop();
  }
}

void PartyManager::OnFirstEndingLoaded() {
  OnEndOfPartyChatSceneLoaded(&Find<EndOfPartyOneManager>()->FirstOnboadingChatDone);
}

void PartyManager::OnGenericEndingLoaded(int chatId) {
  const auto ending = Find<GenericEndOfPartyManager>();
  // The chat is chosen before its end event is handed on for subscription.
  ending->SetSpecificEndOfParty(chatId);
  OnEndOfPartyChatSceneLoaded(&ending->SceneUnloads);
}

void PartyManager::OnEndOfPartyChatSceneLoaded(Event<>* chatEnded) {
  // The rewards scene stays up until the chat scene has loaded, so the home does not show through
  // between them.
  Scenes().Unload(kRewardsScene);
  const auto resolveSoon = [this] { After(kResolveAfterChatDelay, [this] { ResolveEnding(); }); };
  if (chatEnded) {
    chatEnded->Subscribe(*this, resolveSoon);
  } else {
    resolveSoon();
  }
  // After the last party the finished view stays, since no other would take its place.
  if (IsNoMorePartiesAvailable()) return;
  DestroyPartyView();
  SetPartyData(true, true);
}

// Once the home is back and the purchase is resolved, the turn may be a new onboarding step's.
void PartyManager::ResolveEnding() {
  // The delay has passed since this was scheduled, so the state is checked now and not when the
  // chat ended.
  if (_endOfPartyLoop || IsBuilding()) OnActionResolved();
}

void PartyManager::UpdateHomeAfterPartyDone() {
  Home().homeVisualManager->ShowHome();
  HomeActionResolved();
  _endOfPartyLoop = false;
  // The managers update after the flag is lowered, while HomeActionResolved above still runs with
  // the flag as it was.
  Interactors().UpdateManagers();
  if (IsNoMorePartiesAvailable()) {
    Interactors().platformModeManager->ChangeCurrentModeAndAdjustPlatform(
        PlatformModeManager::kDataMode);
  } else if (Home().homeTasksManager->isOnboarding && CurrentPartyId() > kFirstPartyId) {
    OnActionResolved();
  }
  Pictures().ReleaseUnused();
}

}  // namespace mm
