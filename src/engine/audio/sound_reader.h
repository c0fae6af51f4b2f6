#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/voice.h"
#include "platform/job_thread.h"

namespace mm {

// Reads sounds' samples on a thread of its own, one after another, so that the main thread never
// waits on the disk for a sound: a track of music is megabytes. A sound plays nothing until its
// samples arrive, and the audio thread finds them at its next mix.
class SoundReader {
 public:
  // A file's bytes, or nothing when there is no such file. Called on the reader's thread.
  using ReadFile = std::function<std::optional<std::string>(const std::string& path)>;

  explicit SoundReader(ReadFile readFile);
  // Drops the reads not yet begun, and waits for the one under way.
  ~SoundReader();

  // Reads the samples of `path` into `sound`, unless nothing else holds the sound by then: a track
  // changed before its read is not read.
  void Read(const std::shared_ptr<SoundData>& sound, std::string path);
  // The paths that held no samples when read, since last asked.
  std::vector<std::string> TakeUnreadable();

 private:
  void ReadNow(const std::weak_ptr<SoundData>& wanted, const std::string& path);

  const ReadFile _readFile;
  std::atomic<bool> _closing = false;
  std::mutex _mutex;
  std::vector<std::string> _unreadable;
  // Last, so that it ends first, while what its jobs touch is still there.
  JobThread _thread;
};

}  // namespace mm
