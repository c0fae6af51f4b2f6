#pragma once

#include "engine/core/object.h"

namespace mm {

// Where the game takes over from the engine: it shows the splash, then the main screen.
class Entry : public Object {
 public:
  // Ends a start-up that cannot go on, which would otherwise show the splash for good.
  void GiveUp();

 protected:
  void OnCreate() override;

 private:
  Task<> Boot();
};

}  // namespace mm
