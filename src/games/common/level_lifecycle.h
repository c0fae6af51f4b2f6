#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "games/common/game_root.h"
#include "games/common/level_list.h"

namespace mm {

// The road of one level that every game travels: which shipped file a player's level plays, the
// reading of that file, and the host's `StartLevel` and `EndLevel`. A game makes one for its
// scene, and keeps the flags and waits of its own flow around it.
class LevelLifecycle : public Object {
 public:
  // Past the end of `levels` the cycle passes over `skippedLevels` (numbered as the list numbers
  // its files) and plays the one after.
  LevelLifecycle(GameRoot& root, LevelList levels, std::vector<int> skippedLevels = {})
      : _root(root), _levels(levels), _skippedLevels(std::move(skippedLevels)) {}

  // Chooses the level that `playerLevel` plays and reads it over `level`. A bad file is logged,
  // the player is taken home, and nothing is returned.
  template <class Level>
  std::optional<Level> Load(int playerLevel, Level level = {}) {
    Choose(playerLevel);
    return _root.LoadLevel<Level>(_levels.PathOf(_listLevel), std::move(level));
  }

  // The host's level of the game, from 1, and the number of the list's file that it plays.
  int PlayerLevel() const { return _playerLevel; }
  int ListLevel() const { return _listLevel; }
  // The shipped levels, as counted by the last `Load`.
  int LevelCount() const { return _levelCount; }

  // Tells the host that the level is built, with the number that the game's flow names.
  void Start(int gldLevel);
  // Hands the outcome to the host, once per start or play-on; false for a report that comes
  // after it.
  bool Report(bool isSuccess, int movesLeft, int gldLevel, FailMode failMode);
  bool HasReported() const { return _reported; }
  // The player bought more moves: the level may end again.
  void PlayOn() { _reported = false; }

  // The moves that the HUD counts and shows. Spending the last raises the HUD's `OnFailCompleted`.
  int MovesLeft() const;
  void SpendMove();
  void AddMoves(int moves);

 private:
  void Choose(int playerLevel);

  GameRoot& _root;
  const LevelList _levels;
  const std::vector<int> _skippedLevels;
  int _playerLevel = 1;
  int _listLevel = 1;
  int _levelCount = 0;
  bool _reported = false;
};

}  // namespace mm
