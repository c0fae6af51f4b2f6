#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_source_pool.h"

namespace mm {

class ContentClaim;

// Plays clips of the content catalogue on pooled sources that share a volume and a mute switch.
class AudioCollection : public Object {
 public:
  AudioCollection(PlayOptions sourceOptions, int poolSize)
      : _sourceOptions(sourceOptions), _poolSize(poolSize) {}

  // Yields the source, to stop it by; it goes back to the pool soon after it falls silent.
  Task<Ref<AudioSource>> Play(std::string contentId, bool loop);
  void Stop();
  void Mute() { SetMuted(true); }
  void UnMute() { SetMuted(false); }
  bool IsMuted() const { return _isMuted; }
  void SetVolume(float power);

  const AudioSourcePool& Pool() const { return *_audioSourcePool; }

 protected:
  void Build() override;
  void OnDestroy() override;

 private:
  struct AudioController {
    Ref<AudioSource> source;
    std::shared_ptr<ContentClaim> clip;
  };

  void SetMuted(bool muted);
  void ReclaimSilentSources();

  PlayOptions _sourceOptions;
  int _poolSize;
  Ref<AudioSourcePool> _audioSourcePool;
  std::vector<AudioController> _currentAudioControllers;
  float _currentVolume = 1;
  bool _isMuted = false;
};

}  // namespace mm
