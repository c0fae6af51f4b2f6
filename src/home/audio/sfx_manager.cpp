/*
 * Sounds take three routes: one-shots go to the shared mixer, while focused clips and the daily
 * challenge's states each have a source of their own. The player's setting is applied by a mute
 * rule on the effects group, not by checks in the play methods.
 */
#include "home/audio/sfx_manager.h"

#include <cmath>

#include "core/data/data_manager.h"
#include "engine/audio/audio_source.h"
#include "home/audio/music_manager.h"
#include "hosting/flow/wexa_main.h"

namespace mm {
namespace {

constexpr float kDuckSeconds = 0.35f;

}  // namespace

void SFXManager::OnCreate() {
  Get<WexaMain>().SFXManager = this;
  _sfxAudioSource = Make<AudioSource>();
  _dcAudioSource = Make<AudioSource>();
  Audio().SetMuteRule(AudioGroup::Effects, *this, [this] {
    return !Get<DataManager>().UserData().IsSettingOn(USER_SETTINGS::SFX);
  });
}

void SFXManager::PlayEffect(const Sound& clip) { Audio().PlayOneShot(clip); }

void SFXManager::PlayFocusedEffect(const Sound& clip, float requiredMusicVolume,
                                   float fadingLength) {
  if (clip.empty()) return;
  Ref<AudioSource> music = Get<MusicManager>().platfromAudioSource;
  // Read before the fade starts, as the level to return to.
  const float volume = music->Volume();
  const auto setVolume = [music](float value) { music->SetVolume(value); };
  // A clip of 3 s with a fade of 1 s turns the music down over 0.35 s, holds it for 2 s and has it
  // back at 3.35 s.
  NewSequence()
      .Append(AnimateValue(volume, requiredMusicVolume, kDuckSeconds, setVolume))
      .AppendInterval(std::abs(Audio().Length(clip) - fadingLength))
      .Append(AnimateValue(requiredMusicVolume, volume, fadingLength, setVolume));
  _sfxAudioSource->SetClip(clip);
  _sfxAudioSource->Play();
}

void SFXManager::StopEffect() { _sfxAudioSource->Stop(); }

void SFXManager::PlayDcState(const Sound& clip) {
  _dcAudioSource->Stop();
  _dcAudioSource->SetClip(clip);
  _dcAudioSource->Play();
}

}  // namespace mm
