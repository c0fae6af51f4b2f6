#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/made_ahead.h"
#include "engine/core/ref.h"

namespace mm {

class App;
class AudioDevice;
class SoundReader;
struct SoundData;
struct Voice;

// A baked sound's path, such as "kit/click". The empty path is silence.
using Sound = std::string;

enum class AudioGroup { Effects, Music };
inline constexpr int kAudioGroups = 2;

struct PlayOptions {
  float volume = 1;
  // 2 is an octave up.
  float pitch = 1;
  AudioGroup group = AudioGroup::Effects;
  bool loop = false;
};

// Plays sounds. What plays, and for how long, follows the app's clock and not the device, so the
// game behaves the same without one. A missing sound is a fault.
class AudioMixer {
 public:
  explicit AudioMixer(App& app);
  ~AudioMixer();

  // Starts using the default device; without one everything stays silent.
  void OpenDevice();
  // Describes `sounds` from their files' headers ahead of their first play, on the thread that
  // makes the app, before anything plays: the music that the start-up plays took 60 to 80 µs of
  // its frame to describe. Each is taken once, while the store's files are as they were.
  void DescribeAhead(const std::vector<Sound>& sounds);

  // Plays a sound once, over whatever else plays. `AudioSource` is for sounds to be controlled.
  void PlayOneShot(const Sound& sound, PlayOptions options = {}) { Start(sound, options); }
  float Length(const Sound& sound);
  bool Exists(const Sound& sound) const;

  // Silences a group whenever `isMuted` says so, for as long as `owner` lives.
  void SetMuteRule(AudioGroup group, const Object& owner, std::function<bool()> isMuted);
  bool IsMuted(AudioGroup group) const;
  // Holds every sound where it is, as during an ad.
  void SetPaused(bool paused) { _paused = paused; }

  // The last sounds that were started unmuted, oldest first.
  const std::deque<Sound>& RecentSounds() const { return _recent; }
  // The bytes of the samples read and kept.
  std::size_t SampleBytes() const;

  // A sound that nothing has played for this long lets its samples go, to be read again when it is
  // next wanted: each game has sounds of its own, and a player's features add more as they open,
  // so over hundreds of levels the samples kept grew by megabytes of what no one heard any more.
  static constexpr float kSecondsToKeepIdleSamples = 90;

 private:
  friend class App;
  friend class AudioSource;
  struct MuteRule {
    LifePtr owner;
    std::function<bool()> isMuted;
  };
  struct UnreadSound {
    std::string path;
    std::shared_ptr<SoundData> data;
  };
  struct LoadedSound {
    std::shared_ptr<SoundData> data;
    // On the mixer's clock.
    double lastWanted = 0;
    // Whether its samples were let go since it was last wanted.
    bool isLetGo = false;
  };

  std::shared_ptr<Voice> Start(const Sound& sound, const PlayOptions& options, bool muted = false);
  std::shared_ptr<SoundData> Load(const Sound& sound);
  // What was described ahead of `sound`, once; null when it was not, or the store has changed.
  std::shared_ptr<SoundData> TakeDescribedAhead(const Sound& sound);
  void Update(float seconds);
  // Hands the sounds loaded in this frame to the reader.
  void ReadNewSounds();
  // Lets a long sound that nothing plays go, to be read again when it is next wanted.
  void ForgetUnusedLongSounds();
  // Lets go of the samples of the sounds that nothing has played for
  // `kSecondsToKeepIdleSamples`.
  void ForgetIdleSamples();

  App& _app;
  std::unique_ptr<AudioDevice> _device;
  std::map<Sound, LoadedSound> _sounds;
  // A sound described ahead, with the store's revision that it was described from.
  struct DescribedSound {
    std::shared_ptr<SoundData> data;
    int revision = 0;
  };
  std::map<Sound, MadeAhead<DescribedSound>> _describedAhead;
  std::vector<std::shared_ptr<Voice>> _voices;
  // Of `_sounds`, those longer than is kept once nothing plays them.
  std::vector<Sound> _longSounds;
  std::array<MuteRule, kAudioGroups> _muteRules;
  std::deque<Sound> _recent;
  bool _paused = false;
  // The seconds that the mixer has followed, and those since it last looked for idle samples.
  double _clock = 0;
  float _sinceIdleSweep = 0;
  // Loaded in this frame, with a device, and read from its end on.
  std::vector<UnreadSound> _unread;
  // With a device. Last, so that its reads end before what they fill goes.
  std::unique_ptr<SoundReader> _reader;
};

}  // namespace mm
