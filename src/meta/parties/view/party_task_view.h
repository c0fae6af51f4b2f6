#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/motion/tween.h"
#include "meta/parties/view/party_layout.h"

namespace mm {

class PartyPropView;

// The props of one task, hidden until it is built. They stand among those of the other tasks by
// depth, so this is not a node. A `customizeIndex` is a DataManager::GetTaskConfigById value.
class PartyTaskView : public Object {
 public:
  static constexpr int kLooksWhenCustomizable = 3;

  explicit PartyTaskView(TaskLayout layout);

  void AddProp(size_t look, PartyPropView& prop);
  bool IsCustomizable() const { return _looks.size() == kLooksWhenCustomizable; }
  // The look that a `customizeIndex` stands for.
  size_t LookIndex(int customizeIndex) const;
  std::string Icon(int customizeIndex) const;
  const std::string& BuildSound() const { return _layout.sound; }

  // Shows the task built and idle.
  void ActivateTask(int customizeIndex);
  void BuildTask(int customizeIndex);
  void FadeIn(int customizeIndex);
  void HideTask();

  // Marks the task as the one being customized: it holds still and darkens in pulses.
  void LoopColor();
  void ResetSprites();

  bool isBuildAnimRunning = false;

 private:
  using Look = std::vector<Ref<PartyPropView>>;

  // Hides the other looks.
  const Look& ChooseLook(int customizeIndex);

  TaskLayout _layout;
  std::vector<Look> _looks;
  std::vector<Tween> _colorTweeners;
};

}  // namespace mm
