// Bakes each sound of a score into a WAV file. art/sounds/README.md describes the format.

#include <fmt/format.h>
#include <filesystem>
#include "platform/files.h"
#include "tools/bake_sounds/synthesizer.h"

namespace mm::baking {
namespace {

// The whole score is parsed before the first sound is played, so a mistake in the notation leaves
// no files written. A sound that turns out silent, or a file that can't be written, stops the run
// later, and the files before it stay.
void Bake(const std::string& soundFont, const std::string& scoreFile,
          const std::filesystem::path& folder) {
  const std::optional<std::string> score = ReadFile(scoreFile);
  if (!score) throw std::runtime_error("cannot read " + scoreFile);
  Synthesizer synthesizer(soundFont);
  for (const Sound& sound : ParseScore(*score)) {
    const std::filesystem::path file = folder / (sound.name + ".wav");
    if (!WriteFileAtomically(file, EncodeWav(Master(synthesizer.Play(sound), sound)))) {
      throw std::runtime_error("cannot write " + file.string());
    }
  }
}

}  // namespace
}  // namespace mm::baking

int main(int argc, char** argv) {
  if (argc != 4) {
    fmt::print(stderr, "usage: bake_sounds SOUNDFONT BANK.score OUT_DIR\n");
    return 2;
  }
  // ScoreError is also a std::exception, so its handler has to come first to report the score's
  // file and line.
  try {
    mm::baking::Bake(argv[1], argv[2], argv[3]);
    return 0;
  } catch (const mm::baking::ScoreError& error) {
    fmt::print(stderr, "{}:{}: error: {}\n", argv[2], error.Line(), error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "bake_sounds: {}\n", error.what());
  }
  return 1;
}
