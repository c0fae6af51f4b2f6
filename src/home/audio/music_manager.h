#pragma once

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/object.h"

namespace mm {

class AudioSource;

// The background music, `Get<MusicManager>()`: one loop for the home and one for the games, each
// of which keeps its place while the other is heard.
class MusicManager : public Object {
 public:
  // Every loop that it plays: the parties' and the VIP mode's, for the home and for the games.
  static std::vector<Sound> Loops();

  void OnDataManagerReady();
  void ToggleBackgroundMusic(bool mute);
  void SwitchMusicTheme(bool toGame, float interpDelay = 0, bool quickerSwitch = false,
                        float quickerSwitchDelay = 1);
  void TogglePauseModeOnAudioSources(bool toGame);
  // With `isVip` it only mutes the home music; without, it starts the parties' pair of loops.
  void TogglePartiesBgMusic(bool isVip);
  void PlayVIPBgMusic();
  void InterpulateVolume(float requiredMusicVolume, float fadingLength, bool toGame);

  Ref<AudioSource> platfromAudioSource, gamesAudioSource;
  // The home side is, or is becoming, the audible one.
  bool isPlatfromMusic = true;

 private:
  void Build() override;
  void ApplyMusicSetting();
  void PlayPair(const Sound& home, const Sound& games);
  Task<> SwitchMusicThemeRutine(bool toGame, float interpDelay, bool quickerSwitch,
                                float quickerSwitchDelay);
};

}  // namespace mm
