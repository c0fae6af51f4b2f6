#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"

namespace mm {

// A blinking prompt, such as "Tap to claim". It is unseen until it starts.
class FlashingText : public Node {
 public:
  explicit FlashingText(std::string text, bool showWhenEnabled = true)
      : _text(std::move(text)), _showWhenEnabled(showWhenEnabled) {}

  void StartAnimation();

 private:
  void Build() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _fade.Kill(); }

  std::string _text;
  bool _showWhenEnabled;
  Tween _fade;
};

}  // namespace mm
