#pragma once

#include <vector>

#include "games/common/game_root.h"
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

}  // namespace mm
