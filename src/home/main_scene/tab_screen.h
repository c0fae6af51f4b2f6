#pragma once

#include <string>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"

namespace mm {

/// A main screen that shows only its header and an emblem, for features that have no screen yet.
class TabScreen : public Node, public IMainScreen {
 public:
  void ToggleScreenVisibilityState(bool isOn) override { _isScreenOn = isOn; }
  bool IsScreenVisibilityOn() const override { return _isScreenOn; }

 protected:
  TabScreen(std::string title, Sprite emblem)
      : _title(std::move(title)), _emblem(std::move(emblem)) {}

  void Build() override;

 private:
  std::string _title;
  Sprite _emblem;
  bool _isScreenOn = false;
};

}  // namespace mm
