#pragma once

#include "engine/motion/animator.h"
#include "kit/buttons.h"
#include "meta/parties/tasks/task_offer.h"

namespace mm {

// One row of the tasks popup.
class TaskButton : public Node {
 public:
  enum class TaskState { Upgradeable, NotUpgradeable, Built, Locked, CompleteParty };

  TaskButton(TaskOffer offer, TaskState state) : _offer(std::move(offer)), _state(state) {}

  const TaskOffer& Offer() const { return _offer; }
  kit::PushButton& UpgradeButton() const { return *_button; }
  void LockButton() { _button->SetInteractable(false); }

  void PlayShowAnimation() { _animator->Play("show"); }
  void PlayStarImpact();
  void EndStarSequence() { _animator->Play("End"); }
  void HideTask() { _animator->Play("TaskPanel_idle_empty"); }
  // Ticks the row off and folds it away.
  Task<> AnimateDone();

  // The player tapped the row and can pay for it.
  Event<> Bought;

 private:
  void Build() override;
  void BuildDescription();
  void DefineClips();
  void UpgradeTask();

  TaskOffer _offer;
  TaskState _state;
  Ref<Node> _panel, _check;
  Ref<kit::PushButton> _button;
  Ref<Animator> _animator;
};

}  // namespace mm
