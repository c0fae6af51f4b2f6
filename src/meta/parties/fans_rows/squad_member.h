#pragma once

#include "engine/motion/animator.h"
#include "kit/buttons.h"

namespace mm {

// One of the four party leaders in the squad popbox.
class SquadMember : public kit::Pressable {
 public:
  explicit SquadMember(int leaderId) : _leaderId(leaderId) {}

  int LeaderId() const { return _leaderId; }
  // `partyLeaderId` is the leader of the party whose popbox this is.
  void SetData(int partyLeaderId);
  void SetSelectedFrame(bool selected);
  void PlayBusy() { _animator->Play("manager_busy"); }
  void PlayChosen() { _animator->Play("manager_choose"); }
  void FadeOut();

 private:
  void Build() override;

  int _leaderId;
  Ref<Image> _frame, _picture;
  Ref<Node> _busy;
  Ref<Animator> _animator;
};

}  // namespace mm
