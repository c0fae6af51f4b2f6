#pragma once

#include "tools/drive/harness.h"

namespace mm {

// Closes the promotion that may greet a returning player on the home, so that the tabs answer.
inline void CloseGreetings(Harness& game) {
  for (int tries = 0; tries < 3 && game.Sees("PiggyPromotionScene"); ++tries) {
    game.Tap("PiggyPromotionScene/CloseButton");
    game.Wait(2);
  }
}

}  // namespace mm
