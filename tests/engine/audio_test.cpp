#include <chrono>
#include <thread>

#include "tests/engine/bare_app.h"

namespace mm {
namespace {

class Sounds : public BareApp {
 protected:
  void OpenDeviceThatPlaysToNothing() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    app.Audio().OpenDevice();
    unsetenv("SDL_AUDIODRIVER");
  }
  // Runs frames until the samples kept reach `bytes`, which the reader's thread reads meanwhile,
  // and gives what they came to.
  std::size_t RunUntilRead(std::size_t bytes) {
    for (int tries = 0; tries < 500 && app.Audio().SampleBytes() < bytes; ++tries) {
      Run();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return app.Audio().SampleBytes();
  }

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
  OpenDeviceThatPlaysToNothing();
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

// The samples kept follow what is heard: a sound that nothing has played for a while lets them go,
// and they are read again when it is next played; one that plays on all that time keeps them.
TEST_F(Sounds, SamplesThatNothingPlaysAreLetGoAndReadAgainWhenWanted) {
  OpenDeviceThatPlaysToNothing();
  app.Audio().PlayOneShot("kit/click");
  const std::size_t click = RunUntilRead(1);
  ASSERT_GT(click, 0u);
  source.SetLoop(true);
  source.Play();
  const std::size_t both = RunUntilRead(click + 1);
  ASSERT_GT(both, click);
  // The device holds a sound until it has mixed it to its end, in real time.
  for (int frames = 0; frames < 100; ++frames) {
    Run();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

  Run(AudioMixer::kSecondsToKeepIdleSamples / 2);
  EXPECT_EQ(app.Audio().SampleBytes(), both) << "kept while it may soon be played again";
  Run(AudioMixer::kSecondsToKeepIdleSamples / 2 + 3);
  EXPECT_EQ(app.Audio().SampleBytes(), both - click) << "the loop keeps its own";

  app.Audio().PlayOneShot("kit/click");
  EXPECT_EQ(RunUntilRead(both), both);
}

}  // namespace
}  // namespace mm
