/*
 * Parses the text of a score into sounds with their voices and notes. Lines become words that
 * remember their line number, and words become blocks, each a head with its indented lines. A
 * pattern block is stored as plain words, while any other block has its options read and its
 * voices passed to a VoiceReader, once for each sound of a series. Blocks are handled from top to
 * bottom, so a sound can use just the patterns above it.
 */
#include "tools/bake_sounds/score.h"

#include <fmt/format.h>
#include <algorithm>
#include <set>
#include "platform/files.h"
#include "platform/strings.h"
#include "tools/bake_sounds/voice_reader.h"

namespace mm::baking {
namespace {

constexpr double kMusicLevelDb = -9;
constexpr double kLoudestDb = -1;
constexpr size_t kMaxVoices = 15;

using Line = std::vector<Word>;

// An unindented line with the indented ones below it.
struct Block {
  Line head;
  std::vector<Line> body;
};

Line SplitLine(const std::string& text, int number) {
  Line line;
  // The spaces make "(" a word of its own, and ")" the start of one that keeps its repeat count:
  // "(C4 D4)*2" splits into "(", "C4", "D4" and ")*2".
  for (std::string& word : SplitWords(ReplaceAll(ReplaceAll(text, "(", " ( "), ")", " )"))) {
    // A comment starts at a word that begins with #, so the sharp in "F#4" is left alone.
    if (word.starts_with('#')) break;
    line.push_back({std::move(word), number});
  }
  return line;
}

std::vector<Block> SplitBlocks(const std::string& score) {
  std::vector<Block> blocks;
  int number = 0;
  for (const std::string& text : Split(score, '\n')) {
    // Counts blank and comment lines too, so that errors name the line seen in an editor.
    Line line = SplitLine(text, ++number);
    if (line.empty()) continue;
    if (text.front() != ' ' && text.front() != '\t') {
      // The name of a sound becomes the name of its WAV file, so it must not hold a path.
      if (line.size() < 2 || !IsPlainFileName(line[1].text))
        throw ScoreError(number, "expected a kind and a name");
      blocks.push_back({std::move(line), {}});
    } else if (blocks.empty()) {
      throw ScoreError(number, "notes outside a block");
    } else {
      blocks.back().body.push_back(std::move(line));
    }
  }
  return blocks;
}

// The "name=number" words of a block's head.
class Options {
 public:
  explicit Options(const Line& head) : _line(head.front().line) {
    // Skips the kind and the name, which SplitBlocks has made sure are there.
    for (const Word& word : std::span(head).subspan(2)) {
      const std::vector<std::string> sides = Split(word.text, '=');
      const std::optional<double> value = ParseDouble(sides.back());
      if (sides.size() != 2 || !value) throw ScoreError(_line, word.text + " is not name=number");
      _values[sides.front()] = *value;
    }
  }

  std::optional<double> Take(const std::string& name, double min, double max) {
    const auto option = _values.extract(name);
    if (!option) return std::nullopt;
    if (option.mapped() < min || option.mapped() > max) {
      throw ScoreError(_line, fmt::format("{} must be from {} to {}", name, min, max));
    }
    return option.mapped();
  }

  // Call this after the last Take, or options that are still to be read are refused.
  void RefuseTheRest() const {
    if (!_values.empty()) throw ScoreError(_line, "unknown option " + _values.begin()->first);
  }

 private:
  std::map<std::string, double> _values;
  int _line;
};

Sound ReadHead(const Line& head, Options& options) {
  const auto& [kind, line] = head.front();
  if (kind != "sound" && kind != "loop" && kind != "music")
    throw ScoreError(line, "expected sound, loop, music or pattern");
  Sound sound;
  sound.name = head[1].text;
  sound.line = line;
  sound.loops = kind != "sound";
  sound.stereo = kind == "music";
  sound.tempo = options.Take("tempo", 20, 2000).value_or(sound.tempo);
  sound.levelDb =
      options.Take("level", -60, kLoudestDb).value_or(sound.stereo ? kMusicLevelDb : sound.levelDb);
  sound.reverb = options.Take("reverb", 0, 100).value_or(sound.reverb);
  // Loops leave "max" untaken, so RefuseTheRest reports it there as unknown.
  if (!sound.loops) sound.maxSeconds = options.Take("max", 0.01, 60);
  return sound;
}

std::vector<Voice> ReadVoices(const Block& block, const Patterns& patterns, double beatsPerBar,
                              int shift) {
  std::map<std::string, Line> wordsByVoice;
  for (const Line& line : block.body) {
    const Word& label = line.front();
    if (!label.text.ends_with(':')) throw ScoreError(label.line, "expected 'instrument: notes'");
    // Lines with the same label continue one voice. The map sorts voices by label, and that order
    // decides their channels.
    Line& words = wordsByVoice[label.text];
    // The first word is the instrument without its colon, with the line where the label first
    // appears, for errors about the instrument.
    if (words.empty()) words.push_back({label.text.substr(0, label.text.size() - 1), label.line});
    words.insert(words.end(), line.begin() + 1, line.end());
  }
  if (wordsByVoice.size() > kMaxVoices)
    throw ScoreError(block.head.front().line, "too many voices");

  std::vector<Voice> voices;
  for (const auto& [label, words] : wordsByVoice) {
    VoiceReader reader(words.front(), patterns, beatsPerBar);
    reader.Read(std::span(words).subspan(1), shift);
    voices.push_back(reader.Result());
  }
  return voices;
}

// One sound, or a series of them.
std::vector<Sound> ReadSounds(const Block& block, const Patterns& patterns) {
  Options options(block.head);
  const Sound common = ReadHead(block.head, options);
  const double beatsPerBar = options.Take("beats", 1, 16).value_or(4);
  const std::optional<double> steps = options.Take("steps", 1, 64);
  const int stride = static_cast<int>(options.Take("stride", -7, 7).value_or(1));
  const int firstNumber = static_cast<int>(options.Take("from", 0, 100).value_or(1));
  options.RefuseTheRest();

  std::vector<Sound> sounds;
  // With steps=3, stride=2 and the name "ding" this gives ding_1, ding_2 and ding_3, moved by 0, 2
  // and 4 steps of the scale. Without steps there is one sound, unmoved and with no number.
  for (int step = 0; step < steps.value_or(1); ++step) {
    Sound& sound = sounds.emplace_back(common);
    if (steps) sound.name += fmt::format("_{}", firstNumber + step);
    // The words are read afresh for each step, because the move is along the scale and can't be
    // added to finished keys.
    sound.voices = ReadVoices(block, patterns, beatsPerBar, step * stride);
  }
  return sounds;
}

void AddPattern(const Block& block, Patterns& patterns) {
  const Word& name = block.head[1];
  if (patterns.contains(name.text))
    throw ScoreError(name.line, "a second pattern named " + name.text);
  Line& words = patterns[name.text];
  // Notes may follow the name on the head line. The words keep their own line numbers, so a
  // mistake is reported inside the pattern and not where it is used.
  words.assign(block.head.begin() + 2, block.head.end());
  for (const Line& line : block.body) {
    words.insert(words.end(), line.begin(), line.end());
  }
}

}  // namespace

std::vector<Sound> ParseScore(const std::string& text) {
  Patterns patterns;
  std::set<std::string> names;
  std::vector<Sound> bank;
  for (const Block& block : SplitBlocks(text)) {
    if (block.head.front().text == "pattern") {
      AddPattern(block, patterns);
      continue;
    }
    for (Sound& sound : ReadSounds(block, patterns)) {
      // Compares final names, so a sound "ding_2" also clashes with the second of a series "ding".
      // Both would be written to the same file.
      if (!names.insert(sound.name).second)
        throw ScoreError(sound.line, "a second sound named " + sound.name);
      bank.push_back(std::move(sound));
    }
  }
  return bank;
}

}  // namespace mm::baking
