#pragma once

#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "hosting/flow/boosters.h"
#include "hosting/flow/game_manager.h"
#include "hosting/records/game_id.h"
#include "tests/hosting/stub_game.h"
#include "tools/drive/level_player.h"

namespace mm {

// A returning player on the home screen, for whom every game is the stub game.
class HostingTest : public testing::Test {
 protected:
  static constexpr int kHardLevel = 15;
  static constexpr int kVeryHardLevel = 20;

  explicit HostingTest(bool offline = false);
  void SetUp() override { Boot(); }

  // Starts the app, or starts it again; only a second session has rewarded ads.
  void Boot();
  // Makes the scenes whose path starts like that with `make`, until the next boot.
  void ReplaceScenes(const std::string& path, int order,
                     const std::function<std::unique_ptr<Scene>()>& make);
  // Spends a card on that game; the stub reports `script.gldLevel`.
  void Launch(int gameId = game_id::kBlockPlacement);
  void StartLevel(int gameId = game_id::kBlockPlacement);
  void Win();
  void Lose(FailMode failMode = FailMode::OutOfMoves);
  void Claim();
  void Leave();
  // Waits until the level is put away and the home takes input.
  void ExpectHome();

  DataManager& Hub() const { return app.Get<DataManager>(); }
  GameManager& Games() const { return app.Get<GameManager>(); }
  PlatformGames& Host() const { return app.Get<PlatformGames>(); }
  Userdata& User() const { return Hub().UserData(); }
  GameBooster& BoosterRow(int id) const { return *app.Get<Boosters>().FindBooster(id); }
  std::string TextOf(const std::string& target) { return app.Until(target).ShownText(); }
  bool Logged(const std::string& piece) const;
  // Once every picture under way is made: that each picture that `root` holds switched on has a
  // raster, as it would where it was asked for ahead of the frame that first draws it.
  void ExpectPicturesMade(Node& root);

  StubScript script;
  std::string log;
  Harness app;
};

}  // namespace mm
