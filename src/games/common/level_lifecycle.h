#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "games/common/game_root.h"
#include "games/common/level_game.h"
#include "games/common/level_list.h"
#include "games/common/level_wrap.h"

namespace mm {

struct GameRecord;

// How one board or level came out, as the game decides it.
struct LevelEnd {
  bool isSuccess = false;
  FailMode failMode = FailMode::OutOfMoves;
  // The moves left that the host hears; when empty, the level's `MovesLeft` as the host hears it.
  std::optional<int> movesLeft;
  // A loss that sounds its own way, as a bomb's blast, plays no fail sound.
  bool failSound = true;
};

// The road of one level, the same for every game, as one state machine:
//
//   Loading --Start--> Playing --Finish--> Ending --(the end's delay)--> Ended --PlayOn--> Playing
//
// A won board that another follows goes from Ending to the game's `PlayNextBoard`, whose `Start`
// plays that board. A game whose play-on takes a while goes from Ended to Reviving, and is played
// again once `EndDelays::playOn` has passed.
//
// `Load` chooses the list's level that the player's level plays, by the game's wrap rule, and
// reads it. `Start` tells the host with the number that the rule names. The board takes input
// only while the level is played and the HUD's goal intro has ended (`GameRoot::AcceptsInput`).
// `Finish` decides the outcome once: a loss plays the fail sound, and the host hears the end
// (`EndLevel`, with the rule's number) after the game's delay. The host's play-on comes back
// through `PlayOn`, which plays the level again and asks the game to revive it.
//
// A scene whose record states the road makes one (`GameRoot::Lifecycle`); the game's level
// answers the road's questions through `LevelGame` once it is attached.
class LevelLifecycle : public Object {
 public:
  enum class Stage { Loading, Playing, Ending, Ended, Reviving };

  LevelLifecycle(GameRoot& root, const GameRecord& record);

  // Chooses the level that `playerLevel` plays, by the wrap rule.
  void Choose(int playerLevel);
  // Chooses, and reads the chosen file over `level`. A bad file is logged, the player is taken
  // home, and nothing is returned.
  template <class Level>
  std::optional<Level> Load(int playerLevel, Level level = {}) {
    Choose(playerLevel);
    return _root.LoadLevel<Level>(_levels.PathOf(_listLevel), std::move(level));
  }

  // The host's level of the game, from 1, and the number of the list's file that it plays.
  int PlayerLevel() const { return _playerLevel; }
  int ListLevel() const { return _listLevel; }
  // The shipped levels, as counted by the last `Choose`.
  int LevelCount() const { return _levelCount; }
  // The player's level lies past the end of the list, and the game makes it.
  bool IsPastList() const { return _playerLevel > _levelCount; }

  // The level that answers the road from now on; it lives as long as the scene.
  void Attach(LevelGame& game);
  bool HasGame() const { return _game != nullptr; }

  // Tells the host that the level, or its next board, is built and starts.
  void Start();
  // Decides the outcome of the board in play. False, and nothing done, when it is not played.
  bool Finish(const LevelEnd& end);
  // The host's play-on: the level is played again, and the game revives it.
  void PlayOn(FailMode failMode);

  Stage CurrentStage() const { return _stage; }
  bool IsPlaying() const { return _stage == Stage::Playing; }
  // The player may touch the board: the host lets them, and the level is played.
  bool AcceptsInput() const { return IsPlaying() && _root.AcceptsInput(); }
  // The HUD has hidden the goal panel of the level's intro.
  bool IntroOver() const { return !_introHold.IsHeld(); }
  // The outcome is decided: the host hears of it, or has heard.
  bool HasEnded() const { return _stage == Stage::Ending || _stage == Stage::Ended; }

  // The host's side of the boosters, answered by the attached level; none before it.
  std::vector<int> BoosterIds() const;
  bool ApplyBooster(int boosterId);
  bool CanUseBooster(int boosterId) const;
  bool CanInteractBooster() const;
  void OnBoosterOverlay(bool shown, int boosterId);

  // The moves that the HUD counts and shows. Spending the last raises the HUD's `OnFailCompleted`.
  int MovesLeft() const;
  void SpendMove();
  void AddMoves(int moves);

 private:
  void Build() override;
  // Tells the host with the number that the rule names.
  void StartAs(int gldLevel);
  // Hands the outcome to the host, once per start or play-on; false for a report that comes
  // after it.
  bool Report(bool isSuccess, int movesLeft, int gldLevel, FailMode failMode);
  void OnCreate() override;
  const BoosterAction* FindBooster(int boosterId) const;
  int Reported(ReportedLevel which) const;
  float DelayOf(const LevelEnd& end) const;
  Task<> HearEnd(LevelEnd end);
  Task<> ResumeAfterRevive();

  GameRoot& _root;
  const LevelList _levels;
  const std::vector<int> _skippedLevels;
  const LevelWrap _wrap;
  const EndDelays _delays;
  LevelGame* _game = nullptr;
  std::vector<BoosterAction> _boosters;
  Stage _stage = Stage::Loading;
  // The decided end is a won board that another follows.
  bool _toNextBoard = false;
  int _playerLevel = 1;
  int _listLevel = 1;
  int _levelCount = 0;
  Task<> _ending, _reviving;
  InputHolds::Hold _introHold;
};

}  // namespace mm
