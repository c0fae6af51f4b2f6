#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"

namespace mm {

class ChatPanel;
class Party;
class StartPartyPanel;

// "OnboardingChatScene": the first thing that a new player sees. The squad introduces itself, and
// the invitation to the first party leads to the home.
class OnboardingChatSceneManager : public Scene {
 public:
  // The folders of "pictures/" that the chat, the first party behind it and its invitation draw
  // from, which a first run finds ahead while the splash waits.
  static std::vector<std::string> PictureFolders();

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
