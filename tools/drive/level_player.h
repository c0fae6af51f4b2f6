#pragma once

#include <cstdint>

#include "games/common/bot.h"
#include "tools/drive/harness.h"

namespace mm {

// Launches a level from the home screen as the debug list does: no card is spent, and boosters
// are free. Returns once the game and its overlay are loaded.
void OpenLevel(Harness& harness, int gameId, int level);
// Starts the app as a player who is past the first chat, and opens a level.
void StartAtLevel(Harness& harness, int gameId, int level);
// Steps through a launch under way and the intro, until the level takes input. Whatever the
// level explains first is closed.
void WaitUntilLevelRuns(Harness& harness);
// Lets the running game's bot play, and says whether the level ended before it had gone `patience`
// seconds without taking a move.
bool TryToFinishLevel(Harness& harness, uint64_t botSeed, float patience,
                      BotSkill skill = BotSkill::Expert);
// Lets the running game's bot make `moves` gestures, or fewer when the level ends first.
void PlayMoves(Harness& harness, uint64_t botSeed, int moves);
// Lets the running game's bot play until the level ends, and says whether it won. The screen
// that follows is left open. Throws when the level stops taking moves without ending.
bool PlayLevel(Harness& harness, uint64_t botSeed = 1, BotSkill skill = BotSkill::Expert);

}  // namespace mm
