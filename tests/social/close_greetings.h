#pragma once

#include <string>

#include "tools/drive/harness.h"

namespace mm {

// Closes the promotions that may greet a returning player on the home, so that the tabs answer.
inline void CloseGreetings(Harness& game) {
  for (const char* scene : {"PiggyPromotionScene", "PromotionScene"}) {
    for (int tries = 0; tries < 3 && game.Sees(scene); ++tries) {
      game.Tap(std::string(scene) + "/CloseButton");
      game.Wait(2);
    }
  }
}

}  // namespace mm
