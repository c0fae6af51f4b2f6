#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/ui/button.h"

namespace mm {

class SquadMember;

// The box from which a fan party's leader is picked.
class SquadPopbox : public Node {
 public:
  void Open(int partyLeaderId);
  // Does nothing while a pick is being shown.
  void Close();
  // Shows who was picked for a moment, then closes.
  Task<> CloseOnChosen(int leaderId);
  bool IsPicking() const { return _isPicking; }
  Button& CloseButton() const { return *_closeButton; }
  Node& FirstMember() const;

  Event<int> MemberPicked;

 private:
  void Build() override;
  void DefineClips(Node& panel);
  void OnMemberClicked(SquadMember& member);
  void LockMembers();
  void Hide();

  std::vector<Ref<SquadMember>> _members;
  Ref<Button> _closeButton;
  Ref<Animator> _animator;
  bool _isPicking = false;
};

}  // namespace mm
