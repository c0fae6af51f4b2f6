/*
 * Drives one playing of a clip through a voice shared with the mixer. Setters store their value
 * here first and then copy it to the voice, so what is set while nothing plays holds for the next
 * `Play`.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/voice.h"

namespace mm {

void AudioSource::Play() {
  Stop();
  _voice = Audio().Start(_clip, _options, _muted);
}

void AudioSource::PlayOneShot(const Sound& sound, float volumeScale) {
  Audio().Start(sound, {_options.volume * volumeScale, _options.pitch, _options.group}, _muted);
}

void AudioSource::Stop() {
  // Marked as well as let go, since the mixer may still hold the voice; later setters no longer
  // reach it.
  if (!_voice) return;
  _voice->finished = true;
  _voice->gain = 0;
  _voice.reset();
}

void AudioSource::SetPaused(bool paused) {
  if (_voice) _voice->paused = paused;
}

bool AudioSource::IsPlaying() const { return _voice && !_voice->finished && !_voice->paused; }

void AudioSource::SetLoop(bool loop) {
  _options.loop = loop;
  UpdateVoice();
}

void AudioSource::SetVolume(float volume) {
  _options.volume = volume;
  UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
  _options.pitch = pitch;
  UpdateVoice();
}

void AudioSource::SetMuted(bool muted) {
  _muted = muted;
  UpdateVoice();
}

Tween AudioSource::FadeTo(float volume, float seconds) {
  // Ended first, or two fades would both write the volume.
  _fade.Kill();
  _fade = AnimateValue(Volume(), volume, seconds, [this](float value) {
            SetVolume(value);
          }).SetEase(Ease::Linear);
  return _fade;
}

void AudioSource::UpdateVoice() {
  if (!_voice) return;
  _voice->options = _options;
  _voice->muted = _muted;
}

}  // namespace mm
