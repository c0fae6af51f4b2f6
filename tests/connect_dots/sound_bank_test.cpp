/*
 * Plays clips through a running level's sound manager and compares them with the mixer's list of
 * recent sounds. One application step comes between a call and the look at the list, and the
 * newest entry is then taken as the sound of that call.
 */
#include <set>

#include "engine/audio/audio_mixer.h"
#include "games/connect_dots/sound_manager.h"
#include "tests/connect_dots/running_level.h"

namespace mm::connect_dots {
namespace {

using SoundBankTest = RunningLevel;

TEST_F(SoundBankTest, ChargesAndGiftBoxesHaveASoundForEachStage) {
  Open({.board = {"R R"}});
  DuvireDizo_SoundManager& sounds = *Level().soundManager;
  using Sounds = DuvireDizo_SoundManager;
  const std::pair<void (Sounds::*)(), const char*> cases[] = {
      {&Sounds::PlayCharge_TileCharge_1SFX, "charge_1"},
      {&Sounds::PlayCharge_TileCharge_4SFX, "charge_4"},
      {&Sounds::PlayGiftBox_RemoveLayer1SFX, "gift_layer_1"},
      {&Sounds::PlayGiftBox_RemoveLayer3SFX, "gift_layer_3"},
      {&Sounds::PlayGiftBox_MultiColorTransformSFX, "gift_transform"}};
  for (const auto& [play, name] : cases) {
    (sounds.*play)();
    app.Step();
    EXPECT_EQ(app.Application().Audio().RecentSounds().back(),
              Sound(std::string("connect_dots/") + name));
  }
}

TEST_F(SoundBankTest, ATapIsOneOfTheTapsAtRandom) {
  Open({.board = {"R R"}});
  std::set<Sound> heard;
  for (int tap = 0; tap < 20; ++tap) {
    Level().soundManager->PlayGenericTapSFX();
    app.Step();
    heard.insert(app.Application().Audio().RecentSounds().back());
  }
  // The set keeps one copy of a repeated sound, so twenty taps must have brought up at least four
  // different ones.
  EXPECT_GT(heard.size(), 3u);
}

}  // namespace
}  // namespace mm::connect_dots
