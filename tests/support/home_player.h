#pragma once

#include "tools/drive/harness.h"

namespace mm {

// Boots the game for a player who is past the first-run chat and the guided plays, and waits
// until the home takes input. Set any other preferences first.
void StartOnHome(Harness& game);
// Whether the home is showing, unlocked and idle, with its deck ready for a press.
bool IsHomeFree(Harness& game);
// Closes the promotion that the home opens by itself once a run, as a player would, when it
// shows, and steps until it has gone.
void CloseGreeting(Harness& game);
// Steps until the home has been free for a moment, closing that promotion when it greets the
// player on the way; false when time runs out first.
bool UntilHomeIsFree(Harness& game, float seconds = Harness::kPatience);

}  // namespace mm
