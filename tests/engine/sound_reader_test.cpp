/*
 * Runs a SoundReader against files that the test holds back, to check what happens to a sound
 * before, during and after its read. The reader gets its bytes through a callback into HeldFiles,
 * where a read stays blocked until its path is released. A test asks for sounds, waits until the
 * reader has reached one, drops or ends something, and then releases the path. The outcome shows
 * in the sounds' samples, in the order of paths asked for, and in the paths reported as
 * unreadable.
 */
#include "engine/audio/sound_reader.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <map>
#include <set>
#include <thread>

#include "engine/audio/wave_file.h"
#include "tests/support/eventually.h"

namespace mm {
namespace {

constexpr int kSampleRate = 8000;

// A mono wave of `frames` samples counting up from 1.
std::string Wave(std::int16_t frames) {
  // The header stays zero but for the channel count at byte 22 and the sample rate at byte 24.
  // Wave(3) is thus the header and 6 bytes of samples.
  std::string file(kWaveHeaderBytes, '\0');
  const std::int16_t channels = 1;
  std::memcpy(file.data() + 22, &channels, sizeof channels);
  std::memcpy(file.data() + 24, &kSampleRate, sizeof kSampleRate);
  // `frames` must stay below 32767: the counter has the same type and could never pass that value,
  // so the loop would not end.
  for (std::int16_t sample = 1; sample <= frames; ++sample)
    file.append(reinterpret_cast<const char*>(&sample), sizeof sample);
  return file;
}

// Files whose every read waits until the test lets it go, so that each step of a read is the
// test's to choose.
class HeldFiles {
 public:
  std::optional<std::string> Read(const std::string& path) {
    std::unique_lock lock(_mutex);
    _asked.push_back(path);
    _changed.notify_all();
    // Waiting gives up the mutex, so the test can still call the other methods. A released path
    // stays released, so a release that comes before the read lets it through at once.
    _changed.wait(lock, [&] { return _released.contains(path); });
    // Looked up after the wait, so a file may be added until its path is released. A path that was
    // never added gives no bytes.
    const auto file = _files.find(path);
    return file == _files.end() ? std::nullopt : std::optional(file->second);
  }
  void Add(const std::string& path, std::string bytes) {
    const std::lock_guard lock(_mutex);
    _files[path] = std::move(bytes);
  }
  void Release(const std::string& path) {
    const std::lock_guard lock(_mutex);
    _released.insert(path);
    _changed.notify_all();
  }
  void WaitUntilAsked(const std::string& path) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return std::ranges::find(_asked, path) != _asked.end(); });
  }
  std::vector<std::string> Asked() {
    const std::lock_guard lock(_mutex);
    return _asked;
  }

 private:
  std::mutex _mutex;
  std::condition_variable _changed;
  std::map<std::string, std::string> _files;
  std::set<std::string> _released;
  std::vector<std::string> _asked;
};

class Reading : public testing::Test {
 protected:
  Reading() {
    files.Add("home", Wave(3));
    files.Add("game", Wave(5));
    files.Add("broken", "RIFF");
  }

  static std::shared_ptr<SoundData> Described(std::int16_t frames) {
    return DescribeWave(Wave(frames), Wave(frames).size());
  }
  static bool Read(const std::shared_ptr<SoundData>& sound) {
    return Eventually([&] { return sound->samples.load() != nullptr; },
                      [] { std::this_thread::yield(); });
  }

  // Declared before the reader and so destroyed after it, as the reader's callback reads from here
  // until the reader has ended.
  HeldFiles files;
  std::unique_ptr<SoundReader> reader =
      std::make_unique<SoundReader>([this](const std::string& path) { return files.Read(path); });
};

TEST_F(Reading, ASoundAskedForBeforeItsReadEndsHasItsSamplesOnceRead) {
  const auto home = Described(3);
  EXPECT_FLOAT_EQ(home->seconds, 3.f / kSampleRate);
  const auto broken = Described(1), gone = Described(1);
  reader->Read(home, "home");
  reader->Read(broken, "broken");
  reader->Read(gone, "gone");
  files.WaitUntilAsked("home");
  EXPECT_EQ(home->samples.load(), nullptr) << "nothing plays before the read ends";

  files.Release("home");
  ASSERT_TRUE(Read(home));
  EXPECT_EQ(*home->samples.load(), (SoundSamples{1, 2, 3}));

  files.Release("broken");
  files.Release("gone");
  ASSERT_TRUE(Eventually([&] { return files.Asked().size() == 3; }, [] {}));
  const auto game = Described(5);
  reader->Read(game, "game");
  files.Release("game");
  ASSERT_TRUE(Read(game)) << "reads go on after files that hold no sound";
  // Reads go in turn, so the game's samples show that both failures are already noted: "broken"
  // holds 4 bytes, less than a header, and "gone" was never added.
  EXPECT_EQ(reader->TakeUnreadable(), (std::vector<std::string>{"broken", "gone"}));
  EXPECT_TRUE(reader->TakeUnreadable().empty());
}

TEST_F(Reading, ATrackChangedDuringItsReadOrBeforeItIsDropped) {
  auto home = Described(3);
  auto game = Described(5);
  reader->Read(home, "home");
  reader->Read(game, "game");
  files.WaitUntilAsked("home");
  const std::weak_ptr<SoundData> readHome = home;
  home.reset();
  game.reset();
  files.Release("home");

  // Reads are done in turn, so once the last is read the two before it have been dealt with.
  const auto next = Described(3);
  files.Add("next", Wave(3));
  reader->Read(next, "next");
  files.Release("next");
  ASSERT_TRUE(Read(next));
  EXPECT_EQ(files.Asked(), (std::vector<std::string>{"home", "next"}))
      << "a track dropped before its read is never read";
  EXPECT_TRUE(readHome.expired()) << "a track dropped during its read is not kept";
  EXPECT_TRUE(reader->TakeUnreadable().empty());
}

TEST_F(Reading, EndingDuringAReadWaitsForItAloneAndDropsTheRest) {
  const auto home = Described(3);
  const auto game = Described(5);
  reader->Read(home, "home");
  reader->Read(game, "game");
  files.WaitUntilAsked("home");
  // Let go once the reader has begun to end, which takes far less than this.
  std::jthread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    files.Release("home");
  });
  // Blocks until the read of "home" returns, so the release has to come from another thread.
  // "game" is never released: a reader that went on to it would hang here.
  reader.reset();
  EXPECT_EQ(files.Asked(), (std::vector<std::string>{"home"}));
  EXPECT_EQ(game->samples.load(), nullptr);
}

}  // namespace
}  // namespace mm
