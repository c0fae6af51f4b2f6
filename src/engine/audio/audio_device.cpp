#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "engine/core/geometry.h"

namespace mm {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr float kFullScale = 32767;
// A change of volume takes some milliseconds, or it would click.
constexpr float kGainStep = 1.f / 256;

// Leaves quiet samples alone and bends loud ones, so that many sounds at once do not clip.
float Limited(float sample) {
  constexpr float kKnee = 0.7f;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

// SDL tries each of its sound backends in turn, and each that fails costs tens of milliseconds of
// the launch: the one that the machine has is named first. Null when it has none, as a server
// without a sound card; empty when the player chose one.
const char* PresentBackend() {
  namespace fs = std::filesystem;
  if (SDL_getenv("SDL_AUDIODRIVER")) return "";
  const char* runtime = SDL_getenv("XDG_RUNTIME_DIR");
  const fs::path sockets = runtime ? runtime : "";
  std::error_code error;
  if (runtime && fs::exists(sockets / "pipewire-0", error)) return "pipewire";
  if (SDL_getenv("PULSE_SERVER") || (runtime && fs::exists(sockets / "pulse/native", error)))
    return "pulseaudio";
  if (fs::exists("/dev/snd", error)) return "alsa";
  return nullptr;
}

bool InitAudio(const char* backend) {
  if (*backend) SDL_SetHint(SDL_HINT_AUDIODRIVER, backend);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return true;
  // Whatever else SDL finds, should the one named fail.
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return *backend && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  const char* backend = PresentBackend();
  if (!backend || !InitAudio(backend)) return nullptr;
  std::unique_ptr<AudioDevice> device(new AudioDevice);
  const SDL_AudioSpec wanted{
      .freq = kSampleRate,
      .format = AUDIO_S16SYS,
      .channels = kChannels,
      .samples = kBufferFrames,
      .callback =
          [](void* self, Uint8* bytes, int length) {
            static_cast<AudioDevice*>(self)->Mix(
                {reinterpret_cast<std::int16_t*>(bytes), length / sizeof(std::int16_t)});
          },
      .userdata = device.get(),
  };
  // SDL converts to whatever the card takes.
  device->_id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device->_id == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  SDL_PauseAudioDevice(device->_id, 0);
  return device;
}

AudioDevice::~AudioDevice() {
  if (_id == 0) return;
  SDL_CloseAudioDevice(_id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Follow(const std::vector<std::shared_ptr<Voice>>& voices) {
  const std::lock_guard lock(_mutex);
  std::erase_if(_channels,
                [](const Channel& c) { return c.identity->finished && (c.ended || c.gain == 0); });
  for (const auto& voice : voices) {
    if (std::ranges::find(_channels, voice, &Channel::identity) != _channels.end()) continue;
    _channels.push_back({.identity = voice, .gain = voice->gain});
  }
  for (Channel& channel : _channels)
    channel.voice = *channel.identity;
}

void AudioDevice::Mix(std::span<std::int16_t> output) {
  const std::lock_guard lock(_mutex);
  _sum.assign(output.size(), 0);
  for (Channel& channel : _channels)
    MixChannel(channel);
  for (size_t i = 0; i < output.size(); ++i)
    output[i] = Limited(_sum[i] / kFullScale) * kFullScale;
}

void AudioDevice::MixChannel(Channel& channel) {
  const Voice& voice = channel.voice;
  const SoundData& sound = *voice.sound;
  // A sound still being read has nothing to play yet, and begins once it is read.
  const auto samples = sound.samples.load();
  const size_t frames = samples ? samples->size() / sound.channels : 0;
  const double step = static_cast<double>(voice.options.pitch) * sound.sampleRate / kSampleRate;
  const float wantedGain = voice.held ? 0 : voice.gain;
  for (size_t out = 0; out < _sum.size() && !(voice.held && channel.gain == 0); out += kChannels) {
    if (channel.frame >= frames && voice.options.loop) channel.frame -= frames;
    channel.ended = channel.frame >= frames;
    if (channel.ended) return;
    channel.gain += std::clamp(wantedGain - channel.gain, -kGainStep, kGainStep);
    const size_t frame = channel.frame;
    for (int side = 0; side < kChannels; ++side) {
      const auto at = [&](size_t i) -> float {
        return (*samples)[i % frames * sound.channels + side % sound.channels];
      };
      _sum[out + side] += Lerp(at(frame), at(frame + 1), channel.frame - frame) * channel.gain;
    }
    channel.frame += step;
  }
}

}  // namespace mm
