#include <string>

#include "kit/buttons.h"
#include "tests/hosting/hosting_test.h"

namespace mm {
namespace {

using LevelSettings = HostingTest;

// The panel's buttons are made as it first opens, long after the level told it how the sound is.
TEST_F(LevelSettings, FirstOpenedTheyShowTheSoundAsItIsAndTakeItsToggles) {
  Hub().toggleMusicSetting();
  StartLevel();
  app.Tap("LevelSettings");
  const auto icon = [&](const std::string& button) {
    return dynamic_cast<kit::PushButton&>(app.Until(button)).Icon().GetSprite();
  };
  EXPECT_EQ(icon("MusicButton"), "port/music_off");
  EXPECT_EQ(icon("SfxButton"), "port/sfx_on");
  app.Tap("SfxButton");
  EXPECT_EQ(icon("SfxButton"), "port/sfx_off");
  EXPECT_EQ(icon("MusicButton"), "port/music_off");
}

}  // namespace
}  // namespace mm
