#pragma once

#include "tools/drive/harness.h"

namespace mm {

// Plays as a player would, from wherever the app is, until that many more levels are won and the
// home has come to rest: it follows the hands, claims rewards, buys party tasks, closes popups and
// waits for cards. Returns how many levels it lost. Throws when it finds no way on.
int PlayJourney(Harness& harness, int levelsToWin);

}  // namespace mm
