#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>
#include "tools/bake_sounds/score.h"

namespace mm::baking {

struct Word {
  std::string text;
  int line = 0;
};

using Patterns = std::map<std::string, std::vector<Word>>;

// Turns the words of one voice into its notes.
class VoiceReader {
 public:
  VoiceReader(const Word& instrument, const Patterns& patterns, double beatsPerBar);

  // Appends the words, moved by that many steps of the scale.
  void Read(std::span<const Word> words, int shift);
  const Voice& Result() const { return _voice; }

 private:
  void ReadWord(const std::string& text, int shift);
  void ReadPattern(const std::string& reference, int shift);
  void ReadNotes(const std::string& text, int shift);
  void SetLength(std::string text);
  void AddNote(const std::string& text, int shift);
  void CheckBarLine() const;
  int KeyOf(const std::string& name, int shift) const;
  int Number(const std::string& text, int min, int max) const;
  [[noreturn]] void Fail(const std::string& message) const;

  const Patterns& _patterns;
  double _beatsPerBar;
  Voice _voice;
  double _noteLength = 1;
  int _force = 100;
  // Where the latest chord begins in the voice's notes.
  size_t _chordStart = 0;
  int _patternDepth = 0;
  int _line;
};

}  // namespace mm::baking
