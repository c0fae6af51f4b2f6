/*
 * Plays clips as one-shots on the object's own source, reading the player's sound setting anew at
 * each call.
 */
#include "home/audio/generic_sfx_manager.h"

#include "core/data/data_manager.h"
#include "engine/audio/audio_source.h"

namespace mm {

void GenericSfxManager::Build() { _audioSource = Make<AudioSource>(); }

void GenericSfxManager::PlayEffect(const Sound& clip) {
  if (!Get<DataManager>().UserData().IsSettingOn(USER_SETTINGS::SFX)) return;
  _audioSource->PlayOneShot(clip);
}

}  // namespace mm
