#pragma once

#include "engine/scene/scene.h"

namespace mm {

class ChatPanel;
class Party;
class StartPartyPanel;

// "OnboardingChatScene": the first thing that a new player sees. The squad introduces itself, and
// the invitation to the first party leads to the home.
class OnboardingChatSceneManager : public Scene {
 private:
  void Build() override;
  void OnStart() override;
  Task<> ShowStartParty();
  void GoHome();

  Ref<Party> _partyOne;
  Ref<ChatPanel> _chat;
  Ref<StartPartyPanel> _startPartyPanel;
};

}  // namespace mm
