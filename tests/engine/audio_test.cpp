#include "tests/engine/bare_app.h"

namespace mm {
namespace {

class Sounds : public BareApp {
 protected:
  AudioSource& source = stage.Make<AudioSource>("kit/pop");
  const float length = app.Audio().Length("kit/pop");
};

TEST_F(Sounds, ASourceRestartsLoopsPausesAndKeepsToItsPitch) {
  ASSERT_GT(length, 0.1f);
  source.Play();
  Run(length * 0.6f);
  source.Play();
  Run(length * 0.6f);
  EXPECT_TRUE(source.IsPlaying()) << "a restart begins the clip again";
  Run(length * 0.6f);
  EXPECT_FALSE(source.IsPlaying());

  source.SetLoop(true);
  source.Play();
  Run(length * 2.5f);
  EXPECT_TRUE(source.IsPlaying());
  source.SetPaused(true);
  EXPECT_FALSE(source.IsPlaying());
  source.SetPaused(false);
  source.SetLoop(false);
  Run(length);
  EXPECT_FALSE(source.IsPlaying());

  source.SetPitch(2);
  source.Play();
  Run(length * 0.6f);
  EXPECT_FALSE(source.IsPlaying()) << "an octave up plays in half the time";
}

TEST_F(Sounds, OneShotsOverlapAndMutedOnesAreNotHeard) {
  app.Audio().PlayOneShot("kit/click");
  source.PlayOneShot("kit/click");
  source.SetMuted(true);
  source.PlayOneShot("kit/confetti");
  Node& settings = stage.Add();
  app.Audio().SetMuteRule(AudioGroup::Effects, settings, [] { return true; });
  app.Audio().PlayOneShot("kit/popup_open");
  settings.Destroy();
  app.Audio().PlayOneShot("kit/popup_close");
  EXPECT_EQ(app.Audio().RecentSounds(),
            (std::deque<Sound>{"kit/click", "kit/click", "kit/popup_close"}));
}

// With a device that plays to nothing, the music is read on the reader's thread while the game goes
// on: a track changed in the middle of its read, and an app that ends during one, bring no fault.
// A track that nothing plays any more is let go, and read again when it is wanted back.
TEST_F(Sounds, MusicReadBesideTheGameCanChangeAndEndMidRead) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  app.Audio().OpenDevice();
  unsetenv("SDL_AUDIODRIVER");
  PlayOptions options{.group = AudioGroup::Music, .loop = true};
  AudioSource& music = stage.Make<AudioSource>("music/parties_home", options);
  music.Play();
  Run();
  music.SetClip("music/parties_game");
  music.Play();
  EXPECT_TRUE(music.IsPlaying());
  Run();
  music.SetClip("music/parties_home");
  music.Play();
  Run();
  EXPECT_TRUE(music.IsPlaying());
  EXPECT_GT(app.Audio().Length("music/parties_home"), 10);
  source.Play();
  EXPECT_GT(app.Audio().Length("music/parties_game"), 10);
}

// Sounds described ahead, as the start-up's music is while the app is made, are played as their
// files stand: one that a bundle mounted since brings is described again.
TEST_F(Sounds, ASoundDescribedAheadIsDescribedAgainOnceABundleBringsItsOwn) {
  app.Audio().DescribeAhead({"kit/click", "kit/confetti"});
  EXPECT_GT(app.Audio().Length("kit/confetti"), 0);
  platform.assets.Mount("bundle",
                        {{"sounds/kit/click.wav", *platform.assets.Read("sounds/kit/pop.wav")}});
  EXPECT_EQ(app.Audio().Length("kit/click"), length);
}

}  // namespace
}  // namespace mm
