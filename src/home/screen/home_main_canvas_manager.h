#pragma once

#include "engine/scene/node.h"

namespace mm {

// The parent of the five screens and the tab bar. While a game covers them they shrink to
// nothing rather than being switched off, so that their timers and sequences keep running.
class HomeMainCanvasManager : public Node {
 public:
  void TurnOffCanvasShallow() { SetScale(0); }
  void TurnOnCanvasShallow() { SetScale(1); }
};

}  // namespace mm
