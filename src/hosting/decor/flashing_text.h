#pragma once

#include <string>

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "kit/palette.h"

namespace mm {

// A blinking prompt, such as "Tap to claim". It is unseen until it starts.
class FlashingText : public Node {
 public:
  FlashingText(std::string text, TextStyle style, bool showWhenEnabled = true)
      : _text(std::move(text)), _style(std::move(style)), _showWhenEnabled(showWhenEnabled) {}

  void StartAnimation();

 private:
  void Build() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { _fade.Kill(); }

  std::string _text;
  TextStyle _style;
  bool _showWhenEnabled;
  Tween _fade;
};

}  // namespace mm
