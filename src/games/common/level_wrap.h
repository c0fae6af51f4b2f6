#pragma once

#include <optional>
#include <span>

#include "games/common/level_list.h"

namespace mm {

// A level number that the host hears.
enum class ReportedLevel {
  // The player's own level in the game, from 1.
  Player,
  // The level of the shipped list that it plays.
  Played,
  // The same, or 0 for a level that the game makes because the list has ended.
  PlayedOrZeroPastList,
};

// The player's level itself, for a game that makes its levels past the end of its list.
inline int UnwrappedLevel(int playerLevel, int /*count*/, std::span<const int> /*skipped*/) {
  return playerLevel;
}

// A game's rule for the levels past the end of its shipped list, and the numbers that the host
// hears of a level at its start and at its end. Each game states its own in its record.
struct LevelWrap {
  // The level of a list of `count` that a player's level plays, both from 1. Out of `skipped` the
  // rule picks the levels that it does not play again.
  int (*played)(int playerLevel, int count, std::span<const int> skipped) = &CycledLevel;
  // Numbered as the list numbers its files.
  std::span<const int> skipped{};
  // What `StartLevel` hears of the first board of a level, and of each board after it (as of the
  // first when empty).
  ReportedLevel start = ReportedLevel::Player;
  std::optional<ReportedLevel> nextBoardStart;
  // What `EndLevel` hears.
  ReportedLevel end = ReportedLevel::Played;
};

// The level that a player's level plays by `wrap`, numbered as a list whose files begin at `first`
// numbers them; `skipped` is numbered so too.
int PlayedLevelOf(const LevelWrap& wrap, std::span<const int> skipped, int first, int playerLevel,
                  int count);

// The number that `which` names for a player's level and the list's level that it plays, of
// `count` shipped.
inline int ReportedNumber(ReportedLevel which, int playerLevel, int listLevel, int count) {
  switch (which) {
    case ReportedLevel::Player:
      return playerLevel;
    case ReportedLevel::Played:
      return listLevel;
    case ReportedLevel::PlayedOrZeroPastList:
      return playerLevel > count ? 0 : listLevel;
  }
  return listLevel;
}

// How long after the outcome is decided the host hears of it, in seconds; none is waited at 0.
struct EndDelays {
  float win = 0;
  float loss = 0;
  // From a won board to the next board of the same level, which the host does not hear of.
  float nextBoard = 0;
  // From the host's play-on to play again, while the game's remedy takes effect.
  float playOn = 0;
  // Frames waited after the seconds, for a game whose host hears the end only once the frame
  // that decided it is over.
  int frames = 0;
};

}  // namespace mm
