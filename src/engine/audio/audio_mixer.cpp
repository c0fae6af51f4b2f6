#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_reader.h"
#include "engine/audio/wave_file.h"
#include "engine/core/app.h"
#include "platform/platform.h"

namespace mm {
namespace {

constexpr size_t kRecentSoundsKept = 256;
// In seconds. Music is read again when it is next wanted, rather than kept in memory.
constexpr float kLongestSoundKept = 10;
// Walking every sound loaded each frame took a part of it.
constexpr float kSecondsBetweenIdleSweeps = 2;

std::string FileOf(const Sound& sound) { return "sounds/" + sound + ".wav"; }

// The samples are read later, on the reader's thread, and only where there is a device to play
// them.
std::shared_ptr<SoundData> DescribeWaveFile(const AssetStore& assets, const std::string& path) {
  const auto header = assets.ReadStart(path, kWaveHeaderBytes);
  const auto size = assets.SizeOf(path);
  return header && size ? DescribeWave(*header, *size) : nullptr;
}

}  // namespace

AudioMixer::AudioMixer(App& app) : _app(app) {}

AudioMixer::~AudioMixer() = default;

void AudioMixer::OpenDevice() {
  _device = AudioDevice::Open();
  _sounds.clear();
  _longSounds.clear();
  if (!_device) return;
  const AssetStore& assets = _app.System().assets;
  _reader = std::make_unique<SoundReader>(
      [&assets](const std::string& path) { return assets.Read(path); });
}

void AudioMixer::DescribeAhead(const std::vector<Sound>& sounds) {
  const AssetStore& assets = _app.System().assets;
  for (const Sound& sound : sounds) {
    _describedAhead.insert_or_assign(
        sound, MadeAhead<DescribedSound>({.data = DescribeWaveFile(assets, FileOf(sound)),
                                          .revision = assets.Revision()}));
  }
}

std::shared_ptr<SoundData> AudioMixer::TakeDescribedAhead(const Sound& sound) {
  auto described = _describedAhead.extract(sound);
  if (described.empty()) return nullptr;
  const int revision = _app.System().assets.Revision();
  std::optional<DescribedSound> taken = described.mapped().Take(
      [revision](const DescribedSound& ahead) { return ahead.revision == revision; });
  return taken ? std::move(taken->data) : nullptr;
}

bool AudioMixer::Exists(const Sound& sound) const {
  return _app.System().assets.Exists(FileOf(sound));
}

std::shared_ptr<SoundData> AudioMixer::Load(const Sound& sound) {
  if (sound.empty()) return nullptr;
  const auto [entry, isNew] = _sounds.try_emplace(sound);
  LoadedSound& loaded = entry->second;
  loaded.lastWanted = _clock;
  if (!isNew) {
    if (std::exchange(loaded.isLetGo, false) && _reader)
      _unread.push_back({FileOf(sound), loaded.data});
    return loaded.data;
  }
  loaded.data = TakeDescribedAhead(sound);
  if (!loaded.data) loaded.data = DescribeWaveFile(_app.System().assets, FileOf(sound));
  if (!loaded.data) {
    _app.ReportFault("Missing sound: " + sound);
    return nullptr;
  }
  if (_reader) _unread.push_back({FileOf(sound), loaded.data});
  if (loaded.data->seconds > kLongestSoundKept) _longSounds.push_back(sound);
  return loaded.data;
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
  _clock += seconds;
  std::erase_if(_voices, [](const auto& voice) { return voice->finished; });
  // A group's rule asks the game, once a frame rather than once for each of its voices.
  const std::array<bool, kAudioGroups> isGroupMuted{IsMuted(AudioGroup::Effects),
                                                    IsMuted(AudioGroup::Music)};
  for (const auto& voice : _voices) {
    voice->held = voice->paused || _paused || _app.IsInBackground();
    const bool isMuted = voice->muted || isGroupMuted[static_cast<int>(voice->options.group)];
    if (_device) voice->gain = isMuted ? 0 : voice->options.volume;
    if (!voice->held) voice->secondsPlayed += seconds * voice->options.pitch;
    voice->finished = !voice->options.loop && voice->secondsPlayed >= voice->sound->seconds;
  }
  if (!_device) return;
  ReadNewSounds();
  for (const std::string& path : _reader->TakeUnreadable())
    _app.ReportFault("Unreadable sound: " + path);
  _device->Follow(_voices);
  ForgetUnusedLongSounds();
  _sinceIdleSweep += seconds;
  if (_sinceIdleSweep >= kSecondsBetweenIdleSweeps) {
    _sinceIdleSweep = 0;
    ForgetIdleSamples();
  }
}

// Only the long sounds are looked at: walking every sound loaded took a part of each frame.
void AudioMixer::ForgetUnusedLongSounds() {
  std::erase_if(_longSounds, [this](const Sound& sound) {
    const auto entry = _sounds.find(sound);
    if (entry->second.data.use_count() > 1) return false;
    _sounds.erase(entry);
    return true;
  });
}

// A voice, or the device's copy of one, holds what is playing. The sound's description stays, so
// that its length is known without reading its file again.
void AudioMixer::ForgetIdleSamples() {
  for (auto& [sound, loaded] : _sounds) {
    if (!loaded.data) continue;
    if (loaded.data.use_count() > 1) {
      loaded.lastWanted = _clock;
    } else if (!loaded.isLetGo && _clock - loaded.lastWanted > kSecondsToKeepIdleSamples &&
               loaded.data->samples.load()) {
      loaded.data->samples.store(nullptr);
      loaded.isLetGo = true;
    }
  }
}

std::size_t AudioMixer::SampleBytes() const {
  std::size_t bytes = 0;
  for (const auto& [sound, loaded] : _sounds) {
    if (const auto samples = loaded.data ? loaded.data->samples.load() : nullptr; samples)
      bytes += samples->size() * sizeof(std::int16_t);
  }
  return bytes;
}

void AudioMixer::ReadNewSounds() {
  const auto isHeard = [this](const UnreadSound& unread) {
    return std::ranges::any_of(_voices, [&](const auto& voice) {
      return voice->sound == unread.data && !voice->held && voice->gain > 0;
    });
  };
  // What is heard is read first: the games' music, which starts held under the home's, waits.
  std::ranges::stable_partition(_unread, isHeard);
  for (const UnreadSound& unread : _unread)
    _reader->Read(unread.data, unread.path);
  _unread.clear();
}

}  // namespace mm
