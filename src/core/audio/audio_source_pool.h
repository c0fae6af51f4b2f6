#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace mm {

// Lends audio sources. It only grows, by twice as many each time.
class AudioSourcePool : public Object {
 public:
  AudioSourcePool(PlayOptions sourceOptions, int initialSize)
      : _sourceOptions(sourceOptions), _poolSize(initialSize) {}

  AudioSource& GetAudioSource();
  void ReturnUnusedAudioSource(const AudioSource& source);
  int Size() const { return static_cast<int>(_audioSources.size()); }

 protected:
  void Build() override { Grow(); }

 private:
  struct Slot {
    Ref<AudioSource> source;
    bool isTaken = false;
  };

  void Grow();

  PlayOptions _sourceOptions;
  int _poolSize;
  std::vector<Slot> _audioSources;
};

}  // namespace mm
