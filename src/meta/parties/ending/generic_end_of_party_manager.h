#pragma once

#include "engine/scene/scene.h"

namespace mm {

class ChatPanel;
class GenericInviteFirstPartyFans;
class HomeManager;
class Party;
class StartPartyPanel;

// "GenericEndOfPartyScene": the finished party in full, the invitation of its first guests, the
// squad's chat about it, and the envelope of the next party.
class GenericEndOfPartyManager : public Scene {
 public:
  // `chatId` is the id of the finished party.
  void SetSpecificEndOfParty(int chatId);

  Event<> SceneUnloads;

 protected:
  void Build() override;
  void OnCreate() override;
  HomeManager& Home() const;
  void SetPartyPrefab(int partyId);
  void ShowSkipBtn();
  void ShowFansScreen();
  // Fades the envelope in, addressed with the title of the next party.
  Task<> ShowStartPartyPanel();
  Task<> GoHome();

  virtual void OnSkipPressed() { ContinueToNextParty(); }
  virtual void OnInviteFinished();

  Ref<Party> _lastParty;
  Ref<ChatPanel> _chat;
  Ref<StartPartyPanel> _startPartyPanel;

 private:
  void CloseFansScreen();
  Task<> ContinueToNextParty();
  void AdjustAndGoHome();

  Ref<GenericInviteFirstPartyFans> _inviteScreen;
  int _partyId = 0;
};

}  // namespace mm
