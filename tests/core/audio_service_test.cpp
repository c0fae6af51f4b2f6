/*
 * Plays clips through the audio service and checks when their content is loaded and released. The
 * fixture waits for the service to finish its start, since the sound collection is used right
 * away.
 */
#include "core/audio/audio_service.h"

#include "core/audio/audio_collection.h"
#include "core/audio/global_sounds_id.h"
#include "core/content/content_service.h"
#include "tests/core/core_test.h"

namespace mm {
namespace {

class BootAudio : public CoreTest {
 protected:
  BootAudio() {
    StartHub();
    Await(Get<AudioService>().InitializeAsync());
  }

  AudioCollection& Sounds() { return *Get<AudioService>().Sounds; }
};

TEST_F(BootAudio, AnEmptyPoolGrowsAndFinishedClipsAreReleased) {
  Sounds().Mute();
  const auto once = Sounds().Play(GlobalSoundsId::GenericTap, false);
  const auto looped = Sounds().Play(GlobalSoundsId::GenericTap, true);
  EXPECT_TRUE(Await(once)->IsMuted());
  EXPECT_NE(Await(once), Await(looped));

  Wait(3);
  // The single clip is over by now, but the looped one still holds the same content, which is
  // released only after Stop.
  EXPECT_TRUE(Get<ContentService>().IsLoaded(GlobalSoundsId::GenericTap));
  Sounds().Stop();
  Wait(0.3f);
  EXPECT_FALSE(Get<ContentService>().IsLoaded(GlobalSoundsId::GenericTap));
}

TEST_F(BootAudio, AFailedLoadTakesNoSource) {
  EXPECT_THROW(Await(Sounds().Play("NoSuchClip", false)), std::runtime_error);
  // A failed load must leave the pool as empty as it was.
  EXPECT_EQ(Sounds().Pool().Size(), 0);
}

TEST_F(BootAudio, EveryClipOfTheCatalogueExists) {
  const Json catalogue = backend->ReadData("data/content_catalogue.json");
  for (const JsonMember& entry : catalogue.Members()) {
    // Entries that are not plain texts name no clip and are passed over.
    if (entry.value.IsString())
      EXPECT_TRUE(Application().Audio().Exists(entry.value.AsString())) << entry.name;
  }
}

}  // namespace
}  // namespace mm
