/*
 * Plays sounds by content id and keeps a list that pairs each borrowed source with the claim on
 * its clip. Play adds an entry, Stop only silences the sources, and the repeating sweep set up in
 * Build later releases the clip and hands the source back. Volume and mute are stored as well as
 * applied, so that sounds started later take them too.
 */
#include "core/audio/audio_collection.h"

#include "core/content/content_service.h"

namespace mm {
namespace {

// Both the delay before the first sweep and the time between sweeps, so a silent source stays
// listed for up to about a tenth of a second.
constexpr float kCleanupSeconds = 0.1f;

}  // namespace

void AudioCollection::Build() {
  _audioSourcePool = Make<AudioSourcePool>(_sourceOptions, _poolSize);
  Every(kCleanupSeconds, kCleanupSeconds, [this] { ReclaimSilentSources(); });
}

void AudioCollection::OnDestroy() {
  // Swept entries have already disposed of their claims and left the list, so only the remaining
  // ones are released here.
  for (const AudioController& playing : _currentAudioControllers) {
    playing.clip->Dispose();
  }
}

Task<Ref<AudioSource>> AudioCollection::Play(std::string contentId, bool loop) {
  // The source is taken only now, so that a failed load costs the pool nothing.
  const auto clip = co_await Get<ContentService>().LoadAsync<Sound>(contentId);
  AudioSource& source = _audioSourcePool->GetAudioSource();
  // A pooled source may still carry the settings of its last use, so loop, mute and volume are set
  // for each sound.
  source.SetLoop(loop);
  source.SetMuted(_isMuted);
  source.SetVolume(_currentVolume);
  source.SetClip(clip->Value);
  // No co_await may come between this line and Play: the sweep takes a listed source that is not
  // playing for a finished one.
  _currentAudioControllers.push_back({source, clip});
  source.Play();
  co_return source;
}

void AudioCollection::Stop() {
  for (const AudioController& playing : _currentAudioControllers) {
    playing.source->Stop();
  }
}

void AudioCollection::SetMuted(bool muted) {
  _isMuted = muted;
  for (const AudioController& playing : _currentAudioControllers) {
    playing.source->SetMuted(muted);
  }
}

void AudioCollection::SetVolume(float power) {
  _currentVolume = power;
  for (const AudioController& playing : _currentAudioControllers) {
    playing.source->SetVolume(power);
  }
}

void AudioCollection::ReclaimSilentSources() {
  std::erase_if(_currentAudioControllers, [this](const AudioController& controller) {
    if (controller.source->IsPlaying()) return false;
    // The source lets go of the clip before the claim on it is disposed of, and is lent out again
    // only after both.
    controller.source->SetClip({});
    controller.clip->Dispose();
    _audioSourcePool->ReturnUnusedAudioSource(*controller.source);
    return true;
  });
}

}  // namespace mm
