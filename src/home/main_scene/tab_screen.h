#pragma once

#include <string>
#include <utility>

#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"

namespace mm {

// A main screen for a feature that has not opened yet: its header, an illustration on a dance
// floor, and a card that says what is to come.
class TabScreen : public Node, public IMainScreen {
 public:
  void ToggleScreenVisibilityState(bool isOn) override;
  bool IsScreenVisibilityOn() const override { return _isScreenOn; }

 protected:
  TabScreen(std::string title, std::string promise)
      : _title(std::move(title)), _promise(std::move(promise)) {}

  // The illustration stands on the origin of `stage`, and may be 960 wide and 800 high.
  virtual void BuildIllustration(Node& stage) = 0;

 private:
  void Build() override;
  void BuildRoom();
  void BuildCard();

  std::string _title, _promise;
  Ref<Node> _stage;
  bool _isScreenOn = false;
};

}  // namespace mm
