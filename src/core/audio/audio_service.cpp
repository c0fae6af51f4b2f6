/*
 * Loads the shared source settings through the content service, then makes one collection for
 * music and one for other sounds, both with the loaded pitch. The claim on the settings is held
 * until the service is destroyed.
 */
#include "core/audio/audio_service.h"

#include "core/audio/audio_collection.h"
#include "core/content/content_service.h"

namespace mm {
namespace {

constexpr char kAudioSourceId[] = "AudioSourceServicePrefab";

// What every pooled source starts out as.
struct AudioSourceSettings {
  float pitch = 1;

  void Fields(JsonFields& f) { f("pitch", pitch); }
};

}  // namespace

Task<> AudioService::InitializeAsync() {
  const auto settings =
      co_await Get<ContentService>().LoadAsync<AudioSourceSettings>(kAudioSourceId);
  _prefabKeeper = settings;
  const float pitch = settings->Value.pitch;
  // With a pool size of 0 no source is made in advance; the first Play makes the first one.
  Music = Make<AudioCollection>(PlayOptions{.pitch = pitch, .group = AudioGroup::Music},
                                MUSIC_POOL_SIZE);
  Sounds = Make<AudioCollection>(PlayOptions{.pitch = pitch}, SOUNDS_POOL_SIZE);
}

void AudioService::OnDestroy() {
  // The claim is null if the service goes away before the settings have loaded.
  if (_prefabKeeper) _prefabKeeper->Dispose();
}

}  // namespace mm
