#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mm::baking {

// A mistake in a score, and the line that it is on.
class ScoreError : public std::runtime_error {
 public:
  ScoreError(int line, const std::string& message) : runtime_error(message), _line(line) {}

  int Line() const { return _line; }

 private:
  int _line;
};

inline constexpr int kMaxGlideSemitones = 24;

// Times are in beats, which are quarter notes; keys are MIDI's.
struct Note {
  double start = 0;
  double length = 0;
  int key = 0;
  int glideTo = 0;
  int force = 0;
};

struct Voice {
  // A General MIDI program; nothing for the drum kit.
  std::optional<int> program;
  int pan = 0;
  double length = 0;
  std::vector<Note> notes;
};

struct Sound {
  std::string name;
  int line = 0;
  bool loops = false;
  bool stereo = false;
  double tempo = 120;
  double levelDb = -6;
  double reverb = 20;
  std::optional<double> maxSeconds;
  std::vector<Voice> voices;
};

// The sounds of a bank, in the format of art/sounds/README.md. Throws ScoreError.
std::vector<Sound> ParseScore(const std::string& text);

}  // namespace mm::baking
