#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

namespace mm {

// With --debug only: a small button in the screen's top left corner, and the key "`", open a menu
// of the testers' screens, the debug options and all the games.
class DebugCorner : public Node {
 public:
  static constexpr Key kMenuKey = Key{'`'};

  void ToggleMenu();
  void OpenOptions();
  void OpenAllGames();

 private:
  void Build() override;
  void OnCreate() override;
  void OnKey(Key key);

  Ref<Node> _menu;
};

}  // namespace mm
