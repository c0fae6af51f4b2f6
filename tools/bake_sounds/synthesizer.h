#pragma once

#include <fluidsynth.h>
#include <memory>
#include <string>
#include "tools/bake_sounds/recording.h"

namespace mm::baking {

// Plays sounds on the instruments of a SoundFont.
class Synthesizer {
 public:
  explicit Synthesizer(const std::string& soundFont);

  // In stereo, with time for the last notes to ring out.
  Recording Play(const Sound& sound);

 private:
  void SetUpChannel(int channel, const Voice& voice, double reverb);
  void RecordUntil(size_t frame, Recording& recording);

  std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)> _settings;
  std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)> _synth;
  int _font = 0;
};

}  // namespace mm::baking
