/*
 * Stages the opening chat in front of the first party, then the invitation, then the switch to the
 * main screen. The end of the dialogue and the skip button both lead to the same task, which hides
 * the chat, shows the envelope and goes home. The onboarding state moves on at the very end, so a
 * player who leaves during the chat has not advanced it here.
 */
#include "meta/parties/chat/onboarding_chat_scene_manager.h"

#include <fmt/format.h>

#include "core/boot/screens_service.h"
#include "core/data/data_manager.h"
#include "meta/parties/chat/chat_panel.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/start_party_panel.h"

namespace mm {
namespace {

constexpr float kSkipFadeSeconds = 0.175f;
constexpr float kPanelFadeSeconds = 0.5f;
constexpr float kEnvelopeSeconds = 2.3f;

// The sides are set by hand and do not strictly alternate: Diane has two lines in a row on the
// left, and Noah speaks first from the left, later from the right. The tag with 12 is shown as the
// emoji at index 12 of the chat's sprites.
std::vector<ChatLine> Dialogue() {
  using enum ChatSide;
  return {
      {"Diane", Left, "Guys, I'm so excited!"},
      {"Jordan", Right, "Me too! Finally, our own party planning service!"},
      {"Noah", Left, "D, with your skills, Jordan's eye for details…"},
      {"Lucas", Right, "And my good looks and charm…"},
      {"Diane", Left, "Sure Lucas    <sprite=12>"},
      {"Diane", Left, "Anyway, we should start working on our first event!"},
      {"Noah", Right, "And I have the perfect idea - a pool party!"},
  };
}

}  // namespace

std::vector<std::string> OnboardingChatSceneManager::PictureFolders() {
  // The party's own pictures, the props and guests that every party shares, the chat's bubbles,
  // plates and speakers, the invitation, the kit's plates and the player's picture.
  return {fmt::format("parties/party_{}", kFirstPartyId),
          "parties/props",
          "parties/decor",
          "chat",
          "characters",
          "parties/invitation",
          "kit",
          "NamesImages"};
}

void OnboardingChatSceneManager::Build() {
  SetTouchable(true);
  _partyOne = Add<Party>(kFirstPartyId);
  _chat = Add<ChatPanel>();
  _chat->SkipPressed.Subscribe(*this, [this] { ShowStartParty(); });
  _startPartyPanel = Add<StartPartyPanel>();
  _startPartyPanel->SetHeadline(_partyOne->PartyTitleHeadline());
}

void OnboardingChatSceneManager::OnStart() {
  _chat->ShowSkipBtn(0, kSkipFadeSeconds);
  _chat->Play(Dialogue(), {this, [this] { ShowStartParty(); }});
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::CHAT, SCREEN_TYPE::SPLASH, false);
}

// Hiding the chat stops its dialogue, so after a skip the dialogue's own callback cannot start
// this a second time. The home follows about 2.8 seconds later: 0.5 for the fade and 2.3 for the
// envelope.
Task<> OnboardingChatSceneManager::ShowStartParty() {
  _chat->Hide();
  co_await _startPartyPanel->FadeIn(kPanelFadeSeconds);
  _startPartyPanel->PlayEnvelope();
  // Switched off once the panel has faded in; any earlier, the party would vanish in the middle of
  // the fade.
  _partyOne->SetActive(false);
  co_await WaitSeconds(kEnvelopeSeconds);
  GoHome();
}

void OnboardingChatSceneManager::GoHome() {
  auto& data = Get<DataManager>();
  // An account restored meanwhile may have brought a later state.
  if (data.getOnboardingState() == 0) data.nextOnboarding();
  data.sendScreenEvent(SCREEN_TYPE::HOME, SCREEN_TYPE::CHAT, false);
  Get<ScreensService>().SwitchAsync(ScreensIds::MainScreen);
}

}  // namespace mm
