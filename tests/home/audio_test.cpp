/*
 * Checks that music, effects and haptic pulses follow the player's settings, both at once and
 * after a restart. Music plays on two sources, one for the home and one for the games, and a theme
 * switch fades between them. Tests let game time pass and then read volumes, mute states, sounds
 * heard and pulses counted.
 */
#include "engine/audio/audio_source.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/music_manager.h"
#include "home/audio/sfx_manager.h"
#include "platform/sdk/haptics_sdk.h"
#include "tests/home/home_fixture.h"

namespace mm {
namespace {

struct CountingHaptics : HapticsSdk {
  void Pulse(HapticStrength) override { ++pulses; }
  int pulses = 0;
};

class Feedback : public HomeFixture {
 protected:
  MusicManager& Music() { return game.Get<MusicManager>(); }
};

TEST_F(Feedback, MusicAndEffectsObeyTheStoredToggles) {
  Start();
  game.Tap("ShopTab");
  EXPECT_EQ(TimesHeard("ui/generic_tap"), 1);
  EXPECT_TRUE(Music().platfromAudioSource->IsPlaying());
  EXPECT_FALSE(Music().platfromAudioSource->IsMuted());

  // The settings are changed in the data and the app restarted, so the launch has to apply the
  // stored values.
  Data().toggleMusicSetting();
  Data().toggleSfxSetting();
  game.Restart();
  ASSERT_TRUE(UntilHomeIsFree(game));
  game.Tap("ShopTab");
  EXPECT_EQ(TimesHeard("ui/generic_tap"), 0);
  // Neither call may lift the mute that the setting puts on both sources.
  Music().ToggleBackgroundMusic(false);
  Music().SwitchMusicTheme(true);
  EXPECT_TRUE(Music().platfromAudioSource->IsMuted() && Music().gamesAudioSource->IsMuted());
}

TEST_F(Feedback, AThemeSwitchFadesOneSideOutAndTheOtherIn) {
  Start();
  AudioSource &home = *Music().platfromAudioSource, &games = *Music().gamesAudioSource;
  Music().SwitchMusicTheme(true, 1.5f, false, 1);
  // At 1.4 seconds the delay of 1.5 still holds the home at full volume. At 3.2 it is silent and
  // the games have not begun to rise; by 6.2 they are at full.
  game.Wait(1.4f);
  EXPECT_EQ(home.Volume(), 1);
  game.Wait(1.8f);
  EXPECT_EQ(home.Volume(), 0);
  EXPECT_EQ(games.Volume(), 0);
  game.Wait(3);
  EXPECT_EQ(games.Volume(), 1);

  Music().SwitchMusicTheme(false, 0, true, 0.3f);
  game.Wait(2.2f);
  EXPECT_EQ(home.Volume(), 1);
  EXPECT_EQ(games.Volume(), 0);
}

TEST_F(Feedback, AFocusedEffectDucksTheMusicForItsLength) {
  Start();
  game.Get<SFXManager>().PlayFocusedEffect("scenes/end_of_party", 0.65f, 1);
  game.Wait(1);
  EXPECT_FLOAT_EQ(Music().platfromAudioSource->Volume(), 0.65f);
  game.Wait(5);
  EXPECT_FLOAT_EQ(Music().platfromAudioSource->Volume(), 1);
}

TEST_F(Feedback, ButtonsAndLongPulsesObeyTheHapticsToggle) {
  Start();
  const auto device = std::make_shared<CountingHaptics>();
  // The counter is provided before the first tap, because that tap gives a pulse of its own.
  game.Application().Provide<HapticsSdk>(device);
  game.Tap("SettingsButton");
  EXPECT_EQ(device->pulses, 1);
  game.Get<HapticsManager>().TriggerLongHapticFeedback(0.5f);
  game.Wait(1);
  // One pulse from the button and about 30 from the half second make 31; the tolerance of 1 allows
  // for frame timing.
  EXPECT_NEAR(device->pulses, 31, 1);

  device->pulses = 0;
  Data().toggleHapticSetting();
  game.Tap("CloseButton");
  game.Get<HapticsManager>().TriggerLongHapticFeedback(0.5f);
  game.Wait(1);
  EXPECT_EQ(device->pulses, 0);
}

TEST_F(Feedback, TheSettingsSwitchesActAtOnceAndAreKept) {
  Start();
  game.Tap("SettingsButton");
  game.Wait(1);
  for (const char* name : {"MusicButton", "SoundButton", "VibrationButton"})
    game.Tap(name);
  EXPECT_TRUE(Music().platfromAudioSource->IsMuted());
  EXPECT_TRUE(game.Stage().Audio().IsMuted(AudioGroup::Effects));

  game.Restart();
  ASSERT_TRUE(UntilHomeIsFree(game));
  EXPECT_FALSE(Data().UserData().IsSettingOn(USER_SETTINGS::HAPTIC));
  game.Tap("SettingsButton");
  game.Wait(1);
  // One tap turns the music back on, which shows that the switch started from the stored state.
  game.Tap("MusicButton");
  EXPECT_FALSE(Music().platfromAudioSource->IsMuted());
}

}  // namespace
}  // namespace mm
