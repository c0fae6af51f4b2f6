/*
 * Carries a finished party from its invitation screen through a chat to the next party's envelope
 * and back to the home. Each stage hides the one before it and starts the next from a callback,
 * with the party id stored by SetPartyPrefab as the shared key. Two virtual steps, the skip and
 * the end of the invitation, let a subclass take another route. The home's party container is
 * scaled to 0 on creation and has to be set back to 1 before the scene leaves.
 */
#include "meta/parties/ending/generic_end_of_party_manager.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "engine/scene/scene_manager.h"
#include "home/audio/haptics_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "meta/parties/chat/chat_config.h"
#include "meta/parties/chat/chat_panel.h"
#include "meta/parties/ending/generic_invite_first_party_fans.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_manager.h"
#include "meta/parties/view/start_party_panel.h"

namespace mm {
namespace {

constexpr float kHideHomeSeconds = 0.1f;
constexpr float kSkipDelay = 1.5f;
constexpr float kSkipFadeSeconds = 2;
constexpr float kPanelFadeInSeconds = 0.1f;
constexpr float kPanelFadeOutSeconds = 0.5f;
constexpr float kEnvelopeOpeningSeconds = 1.6f;
constexpr float kBackgroundSeconds = 0.4f;
constexpr float kInvitationReadingSeconds = 3;

}  // namespace

void GenericEndOfPartyManager::Build() {
  SetTouchable(true);
  _chat = Add<ChatPanel>();
  // Goes through the virtual method, so a subclass decides where a skip leads.
  _chat->SkipPressed.Subscribe(*this, [this] { OnSkipPressed(); });
  _inviteScreen = Add<GenericInviteFirstPartyFans>();
  _inviteScreen->FinishedInvite.Subscribe(*this, [this] { CloseFansScreen(); });
  _startPartyPanel = Add<StartPartyPanel>();
}

void GenericEndOfPartyManager::OnCreate() {
  Home().homeVisualManager->ToggleHomeComponents(false, kHideHomeSeconds);
  Home().partyContainer->SetScale(0);
}

HomeManager& GenericEndOfPartyManager::Home() const { return *Find<HomeManager>(); }

void GenericEndOfPartyManager::SetSpecificEndOfParty(int chatId) {
  SetPartyPrefab(chatId);
  ShowFansScreen();
}

// Has to run before ShowFansScreen and OnInviteFinished, which both use the id stored here.
void GenericEndOfPartyManager::SetPartyPrefab(int partyId) {
  _partyId = partyId;
  _lastParty = Add<Party>(partyId);
  // The chat and the panels were added in Build, so the party is moved to the first place to lie
  // behind them.
  _lastParty->SetIndexInParent(0);
  _lastParty->ActivateAllTasks();
}

// The button stays transparent for 1.5 seconds and is fully visible after 3.5.
void GenericEndOfPartyManager::ShowSkipBtn() { _chat->ShowSkipBtn(kSkipDelay, kSkipFadeSeconds); }

void GenericEndOfPartyManager::ShowFansScreen() {
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  _chat->Hide();
  _inviteScreen->SetScreenData(_partyId);
}

void GenericEndOfPartyManager::CloseFansScreen() {
  _inviteScreen->SetActive(false);
  OnInviteFinished();
}

void GenericEndOfPartyManager::OnInviteFinished() {
  const std::vector<ChatConfig> chats = LoadChatsFile(*this);
  // Takes the first chat with this party's id; a later one with the same id is ignored.
  const auto chat = std::ranges::find(chats, _partyId, &ChatConfig::party_id);
  ShowSkipBtn();
  // A party without a chat goes straight on.
  _chat->Play(chat == chats.end() ? std::vector<ChatLine>() : LinesOf(*chat),
              {this, [this] { ContinueToNextParty(); }});
}

// Reached from the last line or from a skip; hiding the chat stops the dialogue, so one of them
// does not follow the other.
Task<> GenericEndOfPartyManager::ContinueToNextParty() {
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  _chat->Hide();
  const PartyManager& parties = *Home().partyManager;
  const auto next = Get<DataManager>().getSceneById(parties.CurrentPartyId());
  // The envelope needs a next party that is marked as current and present in the home. Otherwise
  // the scene goes on to the home without it, as after the last available party.
  if (next && next->status == SCENE_STATUS::CURRENT && parties.CurrentParty()) {
    co_await ShowStartPartyPanel();
    _startPartyPanel->PlayEnvelope();
    co_await WaitSeconds(kEnvelopeOpeningSeconds);
    _startPartyPanel->ShowBackground(parties.CurrentParty()->PartyEnvelopeBg());
    co_await WaitSeconds(kBackgroundSeconds);
  }
  AdjustAndGoHome();
}

Task<> GenericEndOfPartyManager::ShowStartPartyPanel() {
  // With no current party the panel keeps the headline it has.
  if (const auto next = Home().partyManager->CurrentParty()) {
    _startPartyPanel->SetHeadline(next->PartyTitleHeadline());
  }
  co_await _startPartyPanel->FadeIn(kPanelFadeInSeconds);
}

void GenericEndOfPartyManager::AdjustAndGoHome() {
  Home().partyContainer->SetScale(1);
  // In VIP mode the wait for reading is left out. With an envelope, the usual way takes about 5.1
  // seconds up to GoHome: 0.1, 1.6, 0.4 and 3.
  After(Home().vIPHomeManager->IsVipModeState() ? 0 : kInvitationReadingSeconds,
        [this] { GoHome(); });
}

// The home is updated and the old party removed while the panel is still up, so that its fade
// reveals the new state.
Task<> GenericEndOfPartyManager::GoHome() {
  HomeManager& home = Home();
  home.partyManager->UpdateHomeAfterPartyDone();
  // A subclass may have destroyed the party earlier, hence the check.
  if (_lastParty) _lastParty->Destroy();
  SceneUnloads.Raise();
  co_await _startPartyPanel->FadeOut(kPanelFadeOutSeconds);
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::HOME, SCREEN_TYPE::CHAT, false);
  // The callback is tied to the home and captures nothing of this scene, which is being unloaded
  // when it runs.
  Scenes().Unload(Name(), {&home, [&home] { home.AdjustHomeAfterEndOfPartyLoop(); }});
}

}  // namespace mm
