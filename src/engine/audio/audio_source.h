#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/core/object.h"

namespace mm {

// One sound that can be restarted, looped, faded and stopped; it falls silent with its owner.
class AudioSource : public Object {
 public:
  explicit AudioSource(Sound clip = {}, PlayOptions options = {})
      : _clip(std::move(clip)), _options(options) {}

  void SetClip(Sound clip) { _clip = std::move(clip); }
  const Sound& GetClip() const { return _clip; }
  // Starts the clip from its beginning.
  void Play();
  // Another sound, over this one, with the source's volume, pitch and mute.
  void PlayOneShot(const Sound& sound, float volumeScale = 1);
  void Stop();
  void SetPaused(bool paused);
  bool IsPlaying() const;

  void SetLoop(bool loop);
  void SetVolume(float volume);
  float Volume() const { return _options.volume; }
  void SetPitch(float pitch);
  void SetMuted(bool muted);
  bool IsMuted() const { return _muted; }
  // Replaces a fade under way.
  Tween FadeTo(float volume, float seconds);

 private:
  void OnDestroy() override { Stop(); }
  void UpdateVoice();

  Sound _clip;
  PlayOptions _options;
  std::shared_ptr<Voice> _voice;
  Tween _fade;
  bool _muted = false;
};

}  // namespace mm
