#pragma once

#include <gtest/gtest.h>

#include <string>

#include "games/common/level_list.h"
#include "hosting/flow/platform_games.h"
#include "tools/drive/harness.h"

namespace mm {

// The real app with a level of one game open, played through the pointer. A game's fixture
// derives from it and says when its board takes input.
class RunningLevel : public testing::Test {
 protected:
  RunningLevel(int gameId, HarnessOptions options) : app(std::move(options)), _gameId(gameId) {}

  // Each returns once the board takes input.
  void Open(int level);
  // Ships `json` as that level of the list first.
  void Open(const LevelList& levels, int level, const std::string& json);
  // Pays for more moves on the screen that follows a loss.
  void PlayOn();
  // Steps until the board takes input.
  void UntilInput();

  PlatformGames& Host() const { return app.Get<PlatformGames>(); }
  template <class Game>
  Game& Scene() const {
    return *app.Find<Game>();
  }

  Harness app;

 private:
  virtual bool TakesInput() const = 0;

  const int _gameId;
};

}  // namespace mm
