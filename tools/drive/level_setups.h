#pragma once

#include <vector>

namespace mm {

class Harness;

// Gives the player that many disco balls, with every feature introduced already but those of
// `toIntroduce` (feature ids), which are introduced as they unlock. It shows from the next start
// on.
void SkipAheadTo(Harness& harness, int discoballs, const std::vector<int>& toIntroduce = {});
// Makes that level the one which the next press on the deck starts.
void DealLevel(Harness& harness, int gameId, int level);
// Befriends the first player who has asked, and opens a round of that game against them.
void OpenBattle(Harness& harness, int gameId);
// Has the backend report a battle against the first friend as just ended, won or lost, so that
// its results wait in the feed.
void EndBattle(Harness& harness, bool won);

}  // namespace mm
