#pragma once

#include "engine/core/object.h"

namespace mm {

// Where the game takes over from the engine: it shows the splash, then the main screen.
class Entry : public Object {
 protected:
  void OnCreate() override;

 private:
  Task<> Boot();
};

}  // namespace mm
