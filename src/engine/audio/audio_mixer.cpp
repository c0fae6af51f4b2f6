#include "engine/audio/audio_mixer.h"

#include <cstring>

#include "engine/audio/audio_device.h"
#include "engine/core/app.h"
#include "platform/platform.h"

namespace mm {
namespace {

constexpr size_t kRecentSoundsKept = 256;
// In seconds. Music is read again when it is next wanted, rather than kept in memory.
constexpr float kLongestSoundKept = 10;

// The baker writes 16-bit PCM behind the canonical header.
constexpr size_t kHeaderBytes = 44;
constexpr size_t kChannelsOffset = 22;
constexpr size_t kSampleRateOffset = 24;

std::string FileOf(const Sound& sound) { return "sounds/" + sound + ".wav"; }

template <class T>
T FieldAt(std::string_view header, size_t offset) {
  T value;
  std::memcpy(&value, header.data() + offset, sizeof value);
  return value;
}

// What the header and the file's length tell, without the samples.
std::shared_ptr<SoundData> DescribeWave(std::string_view header, size_t fileBytes) {
  if (header.size() < kHeaderBytes || fileBytes <= kHeaderBytes) return nullptr;
  auto sound = std::make_shared<SoundData>();
  sound->channels = FieldAt<std::int16_t>(header, kChannelsOffset);
  sound->sampleRate = FieldAt<std::int32_t>(header, kSampleRateOffset);
  if (sound->channels <= 0 || sound->sampleRate <= 0) return nullptr;
  const size_t count = (fileBytes - kHeaderBytes) / sizeof(std::int16_t);
  sound->seconds = static_cast<float>(count) / sound->channels / sound->sampleRate;
  return sound;
}

std::shared_ptr<SoundData> ReadWave(const AssetStore& assets, const std::string& path,
                                    bool withSamples) {
  // With nothing to play them, samples would be megabytes of music read for their length alone.
  if (!withSamples) {
    const auto header = assets.ReadStart(path, kHeaderBytes);
    const auto size = assets.SizeOf(path);
    return header && size ? DescribeWave(*header, *size) : nullptr;
  }
  const auto file = assets.Read(path);
  auto sound = file ? DescribeWave(*file, file->size()) : nullptr;
  if (!sound) return nullptr;
  sound->samples.resize((file->size() - kHeaderBytes) / sizeof(std::int16_t));
  std::memcpy(sound->samples.data(), file->data() + kHeaderBytes,
              sound->samples.size() * sizeof(std::int16_t));
  return sound;
}

}  // namespace

AudioMixer::AudioMixer(App& app) : _app(app) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenDevice() {
  _device = AudioDevice::Open();
  _sounds.clear();
}

bool AudioMixer::Exists(const Sound& sound) const {
  return _app.System().assets.Exists(FileOf(sound));
}

std::shared_ptr<SoundData> AudioMixer::Load(const Sound& sound) {
  if (sound.empty()) return nullptr;
  const auto [entry, isNew] = _sounds.try_emplace(sound);
  if (!isNew) return entry->second;
  entry->second = ReadWave(_app.System().assets, FileOf(sound), _device != nullptr);
  if (!entry->second) _app.ReportFault("Missing sound: " + sound);
  return entry->second;
}

float AudioMixer::Length(const Sound& sound) {
  const auto data = Load(sound);
  return data ? data->seconds : 0;
}

std::shared_ptr<Voice> AudioMixer::Start(const Sound& sound, const PlayOptions& options,
                                         bool muted) {
  const auto data = Load(sound);
  if (!data) return nullptr;
  if (!muted && !IsMuted(options.group)) _recent.push_back(sound);
  if (_recent.size() > kRecentSoundsKept) _recent.pop_front();
  return _voices.emplace_back(
      std::make_shared<Voice>(Voice{.sound = data, .options = options, .muted = muted}));
}

void AudioMixer::SetMuteRule(AudioGroup group, const Object& owner, std::function<bool()> isMuted) {
  _muteRules[static_cast<int>(group)] = {owner.Lifetime(), std::move(isMuted)};
}

bool AudioMixer::IsMuted(AudioGroup group) const {
  const MuteRule& rule = _muteRules[static_cast<int>(group)];
  return rule.owner && rule.owner->alive && rule.isMuted();
}

void AudioMixer::Update(float seconds) {
  std::erase_if(_voices, [](const auto& voice) { return voice->finished; });
  for (const auto& voice : _voices) {
    voice->held = voice->paused || _paused || _app.IsInBackground();
    if (_device)
      voice->gain = voice->muted || IsMuted(voice->options.group) ? 0 : voice->options.volume;
    if (!voice->held) voice->secondsPlayed += seconds * voice->options.pitch;
    voice->finished = !voice->options.loop && voice->secondsPlayed >= voice->sound->seconds;
  }
  if (!_device) return;
  _device->Follow(_voices);
  std::erase_if(_sounds, [](const auto& entry) {
    return entry.second.use_count() == 1 && entry.second->seconds > kLongestSoundKept;
  });
}

}  // namespace mm
