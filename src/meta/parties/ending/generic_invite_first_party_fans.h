#pragma once

#include "engine/scene/node.h"

namespace mm {

class Animator;
class Button;
class InviteFirstGuestsSfxManager;
class ParticleEmitter;
class Text;

namespace kit {
class ProgressBar;
}

// Sends the first invitation of the party that has just been finished. It starts out hidden.
class GenericInviteFirstPartyFans : public Node {
 public:
  // Opens the party's fan party, and shows the screen.
  void SetScreenData(int partyId);

  Event<> FinishedInvite;

 private:
  void Build() override;
  void UpdateNumOfInvitations();
  Task<> OnInviteClick();

  int _partyId = 0;
  Ref<Node> _panel, _counterPanel;
  Ref<Text> _counter;
  Ref<Button> _inviteButton;
  Ref<kit::ProgressBar> _slider;
  Ref<ParticleEmitter> _letters;
  Ref<Animator> _animator;
  Ref<InviteFirstGuestsSfxManager> _sfx;
};

}  // namespace mm
