#pragma once

#include <vector>

#include "games/common/bot.h"
#include "games/common/game_record.h"
#include "games/common/game_root.h"
#include "games/common/swipe_handler.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm {

// What a test tells the stub game to do, and what the host has asked of it.
struct StubScript {
  std::vector<int> boosters{PlatformGames::Undo, PlatformGames::Remove, PlatformGames::Rotate};
  int gldLevel = 1;
  bool canUseBooster = true;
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
    StartLevel(_script.gldLevel);
    Hud().SetData({{3, "icons/star"}}, 10, Host().GameId(), _script.gldLevel);
  }

  StubScript& _script;
};

// A game that the host knows from its record alone: one tap on the board wins its level.
class TapGame : public GameRoot {
 public:
  static constexpr int kMoves = 5;

  std::vector<int> GetBoosters() const override { return {PlatformGames::Complete}; }
  bool ApplyBooster(int) override { return false; }
  void PlayOn(FailMode) override {}

 private:
  void BuildGame() override {
    Add<SwipeHandler>().OnSwipeStarted.Subscribe(*this, [this](Vec2) { Tap(); });
  }

  void OnStart() override {
    const int level = Host().GetCurrentGameLevel();
    StartLevel(level);
    Hud().SetData({{1, "icons/star"}}, kMoves, Host().GameId(), level);
  }

  void Tap() {
    if (!AcceptsInput()) return;
    Hud().UpdateMoves(-1, false, true);
    Host().EndLevel(true, Hud().GetMovesData(), Host().GetCurrentGameLevel(), FailMode::OutOfMoves);
  }
};

// Taps the middle of the screen.
class TapBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot&, Random&) override { return Gesture{Vec2{0}}; }
};

inline std::unique_ptr<GameRoot> MakeTapGame() { return std::make_unique<TapGame>(); }
inline std::unique_ptr<Bot> MakeTapBot() { return std::make_unique<TapBot>(); }

// The record of the tap game, under the id and name of a game that the build does not have.
inline GameRecord TapGameRecord(const GameRecord& reserved) {
  return {.id = reserved.id,
          .name = reserved.name,
          .levels = {},
          .hud = {},
          .makeGame = &MakeTapGame,
          .makeBot = &MakeTapBot};
}

}  // namespace mm
