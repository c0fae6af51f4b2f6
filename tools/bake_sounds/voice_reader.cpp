/*
 * Reads the words of one voice into timed notes. Read takes groups, repeats and patterns apart by
 * calling itself, and ReadWord sends each plain word to a bar check, a setting or notes. The
 * length of the voice so far serves as the clock: a note starts there, and each word of notes
 * moves it on. Note length, force and pan carry over from word to word, also out of groups and
 * patterns. Errors are reported at the line of the word last read.
 */
#include "tools/bake_sounds/voice_reader.h"

#include <fmt/format.h>
#include <cmath>
#include "platform/strings.h"
#include "tools/bake_sounds/notation.h"

namespace mm::baking {
namespace {

constexpr size_t kNowhere = std::string::npos;
constexpr double kBeatsPerWholeNote = 4;
constexpr double kDotted = 1.5;
constexpr int kMidiMax = 127;
constexpr int kMaxRepeats = 1024;
constexpr int kMaxPatternDepth = 16;
constexpr int kMaxShift = 70;

// The index of the word that closes the group which the first word opens.
size_t FindGroupEnd(std::span<const Word> words) {
  // The first word must be "(". The closing word may carry a count, as in ")*3", so just its start
  // is compared.
  int depth = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i].text == "(") ++depth;
    if (words[i].text.starts_with(')') && --depth == 0) return i;
  }
  throw ScoreError(words.front().line, "this ( is never closed");
}

}  // namespace

VoiceReader::VoiceReader(const Word& instrument, const Patterns& patterns, double beatsPerBar)
    : _patterns(patterns), _beatsPerBar(beatsPerBar), _line(instrument.line) {
  // What follows a dot merely tells voices apart: "piano.left" and "piano.right" are two voices
  // with the same instrument.
  const std::string name = Split(instrument.text, '.').front();
  _voice.program = FindProgram(name);
  // Drums leave the program empty, and that is how KeyOf knows to look up drums instead of notes.
  if (!_voice.program && name != "drums") Fail("unknown instrument " + name);
}

void VoiceReader::Read(std::span<const Word> words, int shift) {
  while (!words.empty()) {
    // The index of the word that holds the repeat count: the closing bracket of a group, or 0 for
    // a single word.
    const size_t last = words.front().text == "(" ? FindGroupEnd(words) : 0;
    _line = words[last].line;
    const std::string& text = words[last].text;
    const size_t star = text.find('*');
    for (int left = star == kNowhere ? 1 : Number(text.substr(star + 1), 1, kMaxRepeats); left > 0;
         --left) {
      if (last > 0) {
        // Passes on what is between the brackets. Groups inside it are found by the nested call.
        Read(words.subspan(1, last - 1), shift);
      } else {
        ReadWord(text.substr(0, star), shift);
      }
    }
    words = words.subspan(last + 1);
  }
}

void VoiceReader::ReadWord(const std::string& text, int shift) {
  if (text == "|") {
    CheckBarLine();
  } else if (text.starts_with('$')) {
    ReadPattern(text.substr(1), shift);
  } else if (text.starts_with("pan")) {
    _voice.pan = Number(text.substr(3), -100, 100);
  } else if (text.starts_with('v') && ParseInt(text.substr(1))) {
    _force = Number(text.substr(1), 1, kMidiMax);
  } else {
    ReadNotes(text, shift);
  }
}

void VoiceReader::ReadPattern(const std::string& reference, int shift) {
  const size_t sign = reference.find_first_of("+-");
  const auto pattern = _patterns.find(reference.substr(0, sign));
  if (pattern == _patterns.end()) Fail("unknown pattern $" + reference);
  // A pattern that contains itself would recurse without end, so the nesting is limited. The count
  // goes down again below, so using a pattern many times in a row is fine.
  if (++_patternDepth > kMaxPatternDepth) Fail("the pattern $" + reference + " plays itself");
  // Adds to the shift handed in, so nested patterns and the steps of a series build up: "$riff-2"
  // within a shift of 3 plays at 1.
  if (sign != kNowhere) shift += Number(reference.substr(sign), -kMaxShift, kMaxShift);
  Read(pattern->second, shift);
  --_patternDepth;
}

void VoiceReader::ReadNotes(const std::string& text, int shift) {
  const size_t slash = text.find('/');
  // Set before the notes are added, and kept for later words that have no slash.
  if (slash != kNowhere) SetLength(text.substr(slash + 1));
  const std::string chord = text.substr(0, slash);
  if (chord == "~") {
    // Holds all notes of the latest chord: "C4/4 ~/8" lasts 1 + 0.5 beats. After a rest there are
    // no notes from _chordStart on, so the rest just goes on.
    for (Note& note : std::span(_voice.notes).subspan(_chordStart)) {
      note.length += _noteLength;
    }
  } else {
    _chordStart = _voice.notes.size();
    for (const std::string& note : Split(chord, '+')) {
      if (note != "-") AddNote(note, shift);
    }
  }
  // Moves on once per word and after the notes are added, so the notes of a chord start together.
  _voice.length += _noteLength;
}

void VoiceReader::SetLength(std::string text) {
  const bool dotted = text.ends_with('.');
  if (dotted) text.pop_back();
  // "4" is one beat, and "8." is 4 / 8 * 1.5 = 0.75 beats.
  _noteLength = kBeatsPerWholeNote / Number(text, 1, 256) * (dotted ? kDotted : 1);
}

void VoiceReader::AddNote(const std::string& text, int shift) {
  // Without a ">" both ends are the same word, so glideTo equals key and the note doesn't glide.
  const std::vector<std::string> ends = Split(text, '>');
  const Note note{_voice.length, _noteLength, KeyOf(ends.front(), shift), KeyOf(ends.back(), shift),
                  _force};
  if (std::abs(note.glideTo - note.key) > kMaxGlideSemitones)
    Fail(text + " glides over more than two octaves");
  _voice.notes.push_back(note);
}

void VoiceReader::CheckBarLine() const {
  constexpr double kTolerance = 1e-6;
  const double bars = _voice.length / _beatsPerBar;
  // Lengths such as a twelfth are not exact in binary, so their sums may miss a whole bar by a
  // hair. With 4 beats to a bar, 3.5 beats make 0.875 bars and fail.
  if (std::abs(bars - std::round(bars)) > kTolerance)
    Fail(fmt::format("a bar line after {:g} bars", bars));
}

int VoiceReader::KeyOf(const std::string& name, int shift) const {
  const std::optional<int> written = _voice.program ? ParsePitch(name) : FindDrumKey(name);
  if (!written) Fail(fmt::format("'{}' is not a {}", name, _voice.program ? "note" : "drum"));
  // Drums ignore the shift, since another key would be another drum.
  const int key = _voice.program ? Transpose(*written, shift) : *written;
  if (key < 0 || key > kMidiMax) Fail(name + " is out of range");
  return key;
}

int VoiceReader::Number(const std::string& text, int min, int max) const {
  const std::optional<int> number = ParseInt(text);
  if (!number || *number < min || *number > max)
    Fail(fmt::format("'{}' is not a number from {} to {}", text, min, max));
  return *number;
}

void VoiceReader::Fail(const std::string& message) const { throw ScoreError(_line, message); }

}  // namespace mm::baking
