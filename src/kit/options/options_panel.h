#pragma once

#include <functional>
#include <vector>

#include "engine/scene/scene.h"
#include "kit/options/debug_option.h"

namespace mm {

class Text;
class TextField;
class Toggle;

// "DebugOptionsPanel": every option of the registry, under its category, with live values. Numbers
// have a stepper and a field to type into, switches a switch, texts their text, actions a button.
class OptionsPanel : public Scene {
 public:
  static constexpr const char* kSceneName = "DebugOptionsPanel";
  static constexpr float kRefreshSeconds = 0.5f;

  void Refresh();
  Task<> Close();

 private:
  struct Shown {
    DebugOption option;
    Ref<Text> value;
    Ref<TextField> field;
    Ref<Toggle> toggle;
  };

  void Build() override;
  void OnCreate() override;
  void AddRow(Node& list, DebugOption option);
  void AddNumber(Node& row, Shown& shown);
  void Step(const DebugOption& option, float by);

  std::vector<Shown> _shown;
  bool _isClosing = false;
};

}  // namespace mm
