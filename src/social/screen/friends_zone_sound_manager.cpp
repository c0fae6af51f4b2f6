/*
 * Plays clips by name on a single AudioSource, which OnCreate makes and the other methods
 * dereference without a check.
 */
#include "social/screen/friends_zone_sound_manager.h"

#include "core/data/data_manager.h"
#include "engine/audio/audio_source.h"
#include "home/audio/sfx_manager.h"

namespace mm {

void FriendsZoneSoundManager::OnCreate() {
  _audioSource = Make<AudioSource>();
  Get<SFXManager>().MuteToggled.Subscribe(*this, &FriendsZoneSoundManager::ToggleSource);
  // The setting says whether sound is on, while ToggleSource takes mute, hence the negation. The
  // subscription reports only later toggles, so the starting state has to be applied here.
  ToggleSource(!Get<DataManager>().UserData().IsSettingOn(USER_SETTINGS::SFX));
}

std::string FriendsZoneSoundManager::SendSound(const std::string& type, bool isTabRelated) {
  // For "gold" this gives "friends/send_gold" in the tab and "friends/profile_send_gold"
  // otherwise.
  return (isTabRelated ? "friends/send_" : "friends/profile_send_") + type;
}

void FriendsZoneSoundManager::OneShot(const std::string& clip) { _audioSource->PlayOneShot(clip); }

void FriendsZoneSoundManager::StopAndOneShot(const std::string& clip) {
  StopSound();
  OneShot(clip);
}

void FriendsZoneSoundManager::Replace(const std::string& clip) {
  StopSound();
  _audioSource->SetClip(clip);
  _audioSource->Play();
}

void FriendsZoneSoundManager::StopSound() { _audioSource->Stop(); }

void FriendsZoneSoundManager::ToggleSource(bool mute) { _audioSource->SetMuted(mute); }

bool FriendsZoneSoundManager::IsMuted() const { return _audioSource->IsMuted(); }

std::string FriendsZoneSoundManager::CurrentClip() const { return _audioSource->GetClip(); }

}  // namespace mm
