#pragma once

#include "engine/scene/node.h"

namespace mm {

class OpenedParty;

// The guided tour through one round of the first fan party: it shows the hand of the present step
// on that party's panel, and locks the rest of the screen meanwhile.
class FansOnboarding : public Object {
 public:
  explicit FansOnboarding(OpenedParty& panel) : _panel(panel) {}

  void CheckForOnboarding();
  void OnInvited();
  void HideAllHands();
  void HideSquadHand() { _squadHand->SetActive(false); }
  // The closing message, which ends the tour when it is dismissed.
  void ShowLastState();

 private:
  void Build() override;
  void ToggleAllOpenedParties(bool toLock);
  void CloseLastOnboardnigState();

  OpenedParty& _panel;
  Ref<Node> _inviteHand, _squadHand, _applySquadMemberHand, _startPartyHand, _newFansHand;
  Ref<Node> _squadGlow, _lastState;
  int _shownStep = -1;
};

}  // namespace mm
