#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/voice.h"

namespace mm {

// The sound card. It mixes on the audio thread from copies of the voices, each at its own pitch.
class AudioDevice {
 public:
  // Null when there is none.
  static std::unique_ptr<AudioDevice> Open();
  ~AudioDevice();

  // Makes the device play just these voices.
  void Follow(const std::vector<std::shared_ptr<Voice>>& voices);

 private:
  struct Channel {
    std::shared_ptr<Voice> identity;
    Voice voice;
    double frame = 0;
    float gain = 0;
    bool ended = false;
  };

  AudioDevice() = default;
  void Mix(std::span<std::int16_t> output);
  void MixChannel(Channel& channel);

  // SDL's device; 0 for none.
  std::uint32_t _id = 0;
  std::mutex _mutex;
  std::vector<Channel> _channels;
  std::vector<float> _sum;
};

}  // namespace mm
