#pragma once

#include <array>
#include <span>
#include <string>

namespace mm::tile_match {

// The two levels that teach a feature with an overlay, as indexes of the level list: the glass
// level first, then the mystery level. Past the end of the list they are not played again.
using TutorialLevels = std::array<int, 2>;
inline constexpr TutorialLevels kTutorialLevels{4, 7};
// The number of levels in the shipped list.
inline constexpr int kShippedLevels = 60;

// The index of the level list that a 0-based level plays. Up to the end of the list a level plays
// itself; past it the indexes 10 to count - 1 repeat in order, less the tutorial levels. Only for a
// list that `LevelChoiceProblem` passes.
int LevelIndexOf(int level, int count, const TutorialLevels& tutorials);

// The wrap rule of the game's record: `LevelIndexOf` for a player's level and the list's level
// from 1, with the first two of `tutorials`.
int PlayedLevel(int playerLevel, int count, std::span<const int> tutorials);

// Why a list of `count` levels with these tutorials cannot be played past its end, or empty: it
// needs more than ten levels, and a repeating level that is not a tutorial, or choosing one would
// never end.
std::string LevelChoiceProblem(int count, const TutorialLevels& tutorials);

}  // namespace mm::tile_match
