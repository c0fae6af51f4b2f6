#pragma once

#include <vector>

#include "games/common/bot.h"
#include "games/common/game_record.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/swipe_handler.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm {

// What a test tells the stub game to do, and what the host has asked of it.
struct StubScript {
  std::vector<int> boosters{PlatformGames::Undo, PlatformGames::Remove, PlatformGames::Rotate};
  int gldLevel = 1;
  bool canUseBooster = true;
  // The level is a lesson, as a game's first level is.
  bool tutorialLevel = false;
  // When set, the game does nothing but load this level file.
  std::string levelFile;

  std::vector<int> applied;
  std::vector<int> revivedWithMoves;
  int overlayCloses = 0;
};

// A game without a board: it keeps the contract and records the host's calls.
class StubGame : public GameRoot {
 public:
  explicit StubGame(StubScript& script) : _script(script) {}

  std::vector<int> GetBoosters() const override { return _script.boosters; }
  bool CanUseBooster(int) override { return _script.canUseBooster; }
  void PlayOn(FailMode) override { _script.revivedWithMoves.push_back(Host().ExtraMoves); }

  bool ApplyBooster(int booster_id) override {
    _script.applied.push_back(booster_id);
    return true;
  }

  void CloseUseBoosterPopup() override {
    ++_script.overlayCloses;
    GameRoot::CloseUseBoosterPopup();
  }

 private:
  struct Level {
    int moves = 0;

    void Fields(JsonFields& f) { f("moves", moves); }
    std::string Problem() const { return moves > 0 ? "" : "it has no moves"; }
  };

  void BuildGame() override {}

  void OnStart() override {
    if (!_script.levelFile.empty() && !LoadLevel<Level>(_script.levelFile)) return;
    Host().SetTutorialLevel(_script.tutorialLevel);
    StartLevel(_script.gldLevel);
    Hud().SetData({{3, "icons/star"}}, 10, Host().GameId(), _script.gldLevel);
  }

  StubScript& _script;
};

std::unique_ptr<GameRoot> MakeTapGame();
std::unique_ptr<Bot> MakeTapBot();

// The tap game's road: the host hears the number of the list's level that plays, at its start
// and at its end, which it hears at once.
inline constexpr GameRecord kTapGameRecord{.name = "TapGame",
                                           .levels = {"data/levels/tap_game"},
                                           .wrap = {.start = ReportedLevel::Played},
                                           .makeGame = &MakeTapGame,
                                           .makeBot = &MakeTapBot};

// The board of the tap game: each tap is a move, and the level is won once its taps are made.
class TapBoard : public Object, public LevelGame {
 public:
  explicit TapBoard(GameRoot& game) : _game(game) {}

  void Play(int taps, FailMode failMode) {
    _tapsLeft = taps;
    _failMode = failMode;
  }

  void Tap() {
    LevelLifecycle& road = _game.Lifecycle();
    if (!road.AcceptsInput()) return;
    road.SpendMove();
    if (--_tapsLeft > 0 && road.MovesLeft() > 0) return;
    road.Finish({.isSuccess = _tapsLeft <= 0, .failMode = _failMode});
  }

  // Complete makes the taps that are left.
  std::vector<BoosterAction> Boosters() override {
    return {{.id = PlatformGames::Complete, .apply = [this] { Complete(); }}};
  }
  bool CanInteractBooster() const override { return true; }
  void Revive(FailMode) override { _game.Lifecycle().AddMoves(_game.Host().ExtraMoves); }
  int MovesLeft() const override { return _game.Lifecycle().MovesLeft(); }

 private:
  void Build() override { _game.Lifecycle().Attach(*this); }

  void Complete() {
    _tapsLeft = 0;
    _game.Lifecycle().Finish({.isSuccess = true});
  }

  GameRoot& _game;
  int _tapsLeft = 0;
  FailMode _failMode = FailMode::OutOfMoves;
};

// A game that the host knows from its record alone. Its level files give it moves and the taps
// that win it.
class TapGame : public GameRoot {
 public:
  static constexpr LevelList kLevels = kTapGameRecord.levels;

  TapGame() : GameRoot(kTapGameRecord) {}

 private:
  struct Level {
    int moves = 0;
    int taps = 1;
    // A loss runs out of space rather than of moves.
    bool outOfSpace = false;

    void Fields(JsonFields& f) {
      f("moves", moves);
      f("taps", taps);
      f("out_of_space", outOfSpace);
    }
    std::string Problem() const { return moves > 0 ? "" : "it has no moves"; }
  };

  void BuildGame() override {
    _board = Make<TapBoard>(*this);
    Add<SwipeHandler>().OnSwipeStarted.Subscribe(*this, [this](Vec2) { _board->Tap(); });
  }

  void OnStart() override {
    const std::optional<Level> level = Lifecycle().Load<Level>(Host().GetCurrentGameLevel());
    if (!level) return;
    _board->Play(level->taps, level->outOfSpace ? FailMode::OutOfSpace : FailMode::OutOfMoves);
    Lifecycle().Start();
    Hud().SetData({{level->taps, "icons/star"}}, level->moves, Host().GameId(),
                  Lifecycle().ListLevel());
  }

  Ref<TapBoard> _board;
};

// Taps the middle of the screen.
class TapBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot&, Random&) override { return Gesture{Vec2{0}}; }
};

inline std::unique_ptr<GameRoot> MakeTapGame() { return std::make_unique<TapGame>(); }
inline std::unique_ptr<Bot> MakeTapBot() { return std::make_unique<TapBot>(); }

// The record of the tap game, under the id and name of another game, in whose place it plays.
inline GameRecord TapGameRecord(const GameRecord& reserved) {
  GameRecord record = kTapGameRecord;
  record.id = reserved.id;
  record.name = reserved.name;
  return record;
}

}  // namespace mm
