/*
 * Leads the first party from its closing chat through the invitation and a second chat to the fans
 * tour, and later from the tour to the next envelope. It replaces two steps of the generic ending:
 * a skip goes to the invitation, and the finished invitation opens a fixed message instead of a
 * chat from the file. Between the two halves the scene waits, with its party moved into the home,
 * until AdjustAfterFansOnboarding is called.
 */
#include "meta/parties/ending/end_of_party_one_manager.h"

#include "home/interactors/home_interactors_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "meta/parties/chat/chat_panel.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/start_party_panel.h"

namespace mm {
namespace {

constexpr float kEnvelopeOpeningSeconds = 1.6f;
constexpr float kInvitationReadingSeconds = 2.4f;

}  // namespace

void EndOfPartyOneManager::OnCreate() {
  GenericEndOfPartyManager::OnCreate();
  // Comes before the dialogue, because the invitation that follows a skip or the last line needs
  // the party id set here.
  SetPartyPrefab(kFirstPartyId);
  StartDialogue();
}

void EndOfPartyOneManager::StartDialogue() {
  ShowSkipBtn();
  _chat->Play({{"Diane", ChatSide::Left, "Looks great guys!"},
               {"Noah", ChatSide::Right, "Absolutely, nice work :)"},
               {"Jordan", ChatSide::Left, "Time to start sending invites, I got this."}},
              {this, [this] { ShowFansScreen(); }});
}

// This chat shows no skip button: ShowFansScreen hid the panel, which switched the button off, and
// it is not asked for again.
void EndOfPartyOneManager::ShowFirstFansMessage() {
  _chat->Play(
      {{"Noah", ChatSide::Right, "We need 45 guests to start the party. Let's take care of it."}},
      {this, [this] { StartFansOnboarding(); }});
}

void EndOfPartyOneManager::StartFansOnboarding() {
  _chat->Hide();
  FirstOnboadingChatDone.Raise();
  // A player who is past the start of the tour would never be led to the chat that ends it.
  if (Get<PartyFansManager>().GetFansOnboardingStatus() > FANS_ONBOARDING::UNLOCK_FANS) {
    AdjustAfterFansOnboarding();
    return;
  }
  // The finished party stays on show, behind the home's panels, until the tour is over.
  Node& container = *Home().partyContainer;
  // The party takes the container's place among its siblings. The container itself was scaled to 0
  // when the scene was created and stays so until the tour is over.
  _lastParty->SetParent(*container.Parent());
  _lastParty->SetIndexInParent(container.IndexInParent());
  SetTouchable(false);
  Home().homeVisualManager->ToggleHomeComponents(true);
  Home().homeInteractorsManager->homeInteractorsOnboardingManager->UpdateInteractionComponent();
}

// Runs after the tour, or at once for a player who is already past its start. From the end of the
// panel's fade to GoHome it takes 4 seconds: 1.6 for the opening and 2.4 for reading.
Task<> EndOfPartyOneManager::AdjustAfterFansOnboarding() {
  Home().partyContainer->SetScale(1);
  BringToFront();
  co_await ShowStartPartyPanel();
  // The fans screen and the old party go after the panel has faded in, so that their removal does
  // not show before it.
  if (auto fansScreen = Find<FansScreenManager>()) fansScreen->CloseButtonPressed();
  _lastParty->Destroy();
  _startPartyPanel->PlayEnvelope();
  co_await WaitSeconds(kEnvelopeOpeningSeconds);
  _startPartyPanel->HideBackground();
  co_await WaitSeconds(kInvitationReadingSeconds);
  GoHome();
}

}  // namespace mm
