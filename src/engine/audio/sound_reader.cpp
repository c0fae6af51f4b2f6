/*
 * Queues reads on one thread and hands finished samples over through the sound's atomic pointer,
 * while failed paths wait under a mutex for `TakeUnreadable`.
 */
#include "engine/audio/sound_reader.h"

#include <utility>

#include "engine/audio/wave_file.h"
#include "engine/core/background_thread.h"

namespace mm {

SoundReader::SoundReader(ReadFile readFile) : _readFile(std::move(readFile)) {
  // A sound that comes a frame later is not missed; a frame held up by its read is.
  _thread.Give(MarkAsBackgroundThread);
}

// Set before the members go, so that reads still queued return without touching the disk.
SoundReader::~SoundReader() { _closing = true; }

void SoundReader::Read(const std::shared_ptr<SoundData>& sound, std::string path) {
  _thread.Give(
      [this, wanted = std::weak_ptr(sound), path = std::move(path)] { ReadNow(wanted, path); });
}

std::vector<std::string> SoundReader::TakeUnreadable() {
  const std::lock_guard lock(_mutex);
  return std::exchange(_unreadable, {});
}

void SoundReader::ReadNow(const std::weak_ptr<SoundData>& wanted, const std::string& path) {
  if (_closing || wanted.expired()) return;
  const auto file = _readFile(path);
  const auto samples = file ? WaveSamples(*file) : nullptr;
  // Held only weakly during the read, so a sound dropped meanwhile is neither filled nor reported.
  const auto sound = wanted.lock();
  if (!sound) return;
  if (samples) {
    sound->samples.store(samples);
    return;
  }
  const std::lock_guard lock(_mutex);
  _unreadable.push_back(path);
}

}  // namespace mm
